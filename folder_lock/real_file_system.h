#pragma once

#include "folder_lock/file_system.h"
#include "platform/whole_files.h"

namespace folder_lock {

// How selmor reads and writes its files: never through a link, and none
// larger than any lock file could be.
platform::FileRules LockFileRules();
// A file's bytes, or why there are none (IsNotFound when it is missing).
platform::Result<std::string> ContentOf(platform::WholeFile file);

// The file system of this computer, with the attributes where the platform keeps them.
class RealFileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) override;
  platform::Result<std::uint32_t> ReadFileAttributes(const std::string& path) override;
  platform::MaybeError WriteFileAttributes(const std::string& path, std::uint32_t attributes) override;
  platform::Result<std::uint32_t> ReadFolderAttributes(const std::string& path) override;
  platform::MaybeError WriteFolderAttributes(const std::string& path, std::uint32_t attributes) override;
  platform::MaybeError DeleteFile(const std::string& path) override;
  platform::Result<std::string> ReadFile(const std::string& path) override;
  platform::MaybeError WriteFile(const std::string& path, std::string_view bytes) override;
  platform::Result<std::vector<std::string>> NamesInFolder(const std::string& folder) override;
};

}  // namespace folder_lock
