#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_error.h"

namespace folder_lock {

// The file operations locking needs, behind one seam so that tests can make any
// of them fail. Files are never reached through a symbolic link.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // True when a file, or a link, is at the path; a folder is not a file.
  virtual bool FileExists(const std::string& path) = 0;
  virtual platform::Result<std::uint32_t> ReadFileAttributes(const std::string& path) = 0;
  // Replaces the Read-only, Hidden, System and Archive bits with the given ones.
  virtual platform::MaybeError WriteFileAttributes(const std::string& path, std::uint32_t attributes) = 0;
  virtual platform::Result<std::uint32_t> ReadFolderAttributes(const std::string& path) = 0;
  virtual platform::MaybeError WriteFolderAttributes(const std::string& path, std::uint32_t attributes) = 0;
  // Deletes even a read-only file; a missing file is reported as such (IsNotFound).
  virtual platform::MaybeError DeleteFile(const std::string& path) = 0;
  virtual platform::Result<std::string> ReadFile(const std::string& path) = 0;
  // Writes the whole file or leaves the old one as it was.
  virtual platform::MaybeError WriteFile(const std::string& path, std::string_view bytes) = 0;
  // The names of everything in the folder, as stored.
  virtual platform::Result<std::vector<std::string>> NamesInFolder(const std::string& folder) = 0;
};

// A file's bytes and attributes.
struct FileContent {
  std::string bytes;
  std::uint32_t attributes = 0;
};

// Makes the file at the path hold exactly this content, or removes it when
// there is none; only what differs is written, so that nothing that already
// is as wanted can fail. A Read-only file is cleared first, as Windows neither
// replaces nor deletes one.
platform::MaybeError PutFileAs(FileSystem& files, const std::string& path, const std::optional<FileContent>& wanted);

// Deletes the file; one already gone needs no deleting, unless the folder went
// with it: a folder moved or deleted halfway must not pass for done.
platform::MaybeError DeleteIfPresent(FileSystem& files, const std::string& folder, const std::string& path);

}  // namespace folder_lock
