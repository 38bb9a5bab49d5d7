#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "folder_lock/file_system.h"

namespace folder_lock {

// Remembers files and folder attributes just before they change, so that a
// lock or unlock that fails halfway can put everything back.
class UndoLog {
 public:
  explicit UndoLog(FileSystem& files) : files_(files) {}

  // Saves the file's bytes and attributes, or that there is no file. A saved
  // file's snapshot can be read back with SavedFile.
  platform::MaybeError SaveFile(const std::string& path);
  platform::MaybeError SaveFolderAttributes(const std::string& path);

  struct FileSnapshot {
    std::string path;
    bool exists = false;
    std::string bytes;
    std::uint32_t attributes = 0;
  };
  // The latest snapshot of the path, if it was saved.
  const FileSnapshot* SavedFile(const std::string& path) const;
  // The folder's attributes as saved last, if they were.
  const std::uint32_t* SavedFolderAttributes(const std::string& path) const;

  // Puts back everything saved, latest first. False when some of it could not
  // be put back; the rest is still restored.
  bool Undo();

 private:
  struct FolderSnapshot {
    std::string path;
    std::uint32_t attributes = 0;
  };
  bool Restore(const FileSnapshot& file);
  bool Restore(const FolderSnapshot& folder);

  FileSystem& files_;
  std::vector<std::variant<FileSnapshot, FolderSnapshot>> entries_;  // in the order saved
};

}  // namespace folder_lock
