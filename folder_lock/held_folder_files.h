#pragma once

#include <optional>
#include <string>

#include "folder_lock/file_system.h"
#include "platform/held_folder.h"

namespace folder_lock {

// The file system as the engine sees it while it works on a held folder: the
// folder's own path and the paths of the names directly in it are reached
// through the folder's handle, whatever now stands at those paths; any other
// path is refused, so nothing is ever read or written outside that folder.
class HeldFolderFiles final : public FileSystem {
 public:
  explicit HeldFolderFiles(const platform::HeldFolder& folder) : folder_(folder) {}

  bool FileExists(const std::string& path) override;
  platform::Result<std::uint32_t> ReadFileAttributes(const std::string& path) override;
  platform::MaybeError WriteFileAttributes(const std::string& path, std::uint32_t attributes) override;
  platform::Result<std::uint32_t> ReadFolderAttributes(const std::string& path) override;
  platform::MaybeError WriteFolderAttributes(const std::string& path, std::uint32_t attributes) override;
  platform::MaybeError DeleteFile(const std::string& path) override;
  platform::Result<std::string> ReadFile(const std::string& path) override;
  platform::MaybeError WriteFile(const std::string& path, std::string_view bytes) override;
  platform::Result<std::vector<std::string>> NamesInFolder(const std::string& folder) override;

 private:
  // The name in the held folder that the path gives, or why it gives none.
  platform::Result<std::string> NameOf(const std::string& path) const;
  platform::MaybeError CheckIsFolder(const std::string& path) const;

  const platform::HeldFolder& folder_;
};

}  // namespace folder_lock
