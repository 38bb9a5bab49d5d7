/*
 * Routes the engine's path-based calls onto the held folder's handle. File calls turn their path
 * into a name directly in the folder through NameOf. Folder calls accept only the folder's own
 * path through CheckIsFolder. Any other path fails with an EXDEV error.
 */
#include "folder_lock/held_folder_files.h"

#include <cerrno>

#include "folder_lock/lock_files.h"
#include "folder_lock/real_file_system.h"
#include "platform/file_attributes.h"
#include "platform/folder_names.h"
#include "platform/whole_files.h"

namespace folder_lock {
namespace {

// EXDEV marks every refused path, with a reason fit for the failure message.
platform::SystemError Outside() { return {EXDEV, "it lies outside the chosen folder"}; }

}  // namespace

platform::Result<std::string> HeldFolderFiles::NameOf(const std::string& path) const {
  // An empty name gives the prefix that every path directly in the folder starts with.
  const std::string prefix = PathInFolder(folder_.path(), "");
  if (!path.starts_with(prefix)) return Outside();
  std::string name = path.substr(prefix.size());
  // Whatever is left after the prefix must pass as a single name in the folder; a name that fails
  // is treated as outside.
  if (platform::CheckNameInFolder(name)) return Outside();
  return name;
}

platform::MaybeError HeldFolderFiles::CheckIsFolder(const std::string& path) const {
  // Only an exact match is accepted, so a subfolder's path is refused.
  if (path != folder_.path()) return Outside();
  return std::nullopt;
}

bool HeldFolderFiles::FileExists(const std::string& path) {
  const auto name = NameOf(path);
  // A path outside the folder reads as absent rather than as an error; links are not followed.
  return name.ok() && platform::FileExistsNoFollow(folder_, name.value());
}

platform::Result<std::uint32_t> HeldFolderFiles::ReadFileAttributes(const std::string& path) {
  const auto name = NameOf(path);
  if (!name.ok()) return name.error();
  return platform::ReadFileAttributes(folder_, name.value());
}

platform::MaybeError HeldFolderFiles::WriteFileAttributes(const std::string& path, std::uint32_t attributes) {
  const auto name = NameOf(path);
  if (!name.ok()) return name.error();
  return platform::WriteFileAttributes(folder_, name.value(), attributes);
}

platform::Result<std::uint32_t> HeldFolderFiles::ReadFolderAttributes(const std::string& path) {
  if (auto error = CheckIsFolder(path)) return *error;
  return platform::ReadFolderAttributes(folder_);
}

platform::MaybeError HeldFolderFiles::WriteFolderAttributes(const std::string& path, std::uint32_t attributes) {
  if (auto error = CheckIsFolder(path)) return error;
  return platform::WriteFolderAttributes(folder_, attributes);
}

platform::MaybeError HeldFolderFiles::DeleteFile(const std::string& path) {
  const auto name = NameOf(path);
  if (!name.ok()) return name.error();
  return platform::RemoveFile(folder_, name.value());
}

platform::Result<std::string> HeldFolderFiles::ReadFile(const std::string& path) {
  const auto name = NameOf(path);
  if (!name.ok()) return name.error();
  // Reads and writes both use LockFileRules, so the engine's files are read under the same rules
  // they were written by.
  platform::WholeFile file = platform::ReadWholeFile(folder_, name.value(), LockFileRules());
  return ContentOf(std::move(file));
}

platform::MaybeError HeldFolderFiles::WriteFile(const std::string& path, std::string_view bytes) {
  const auto name = NameOf(path);
  if (!name.ok()) return name.error();
  // The whole file is replaced through the handle, never written in place.
  const platform::FileOutcome outcome = platform::ReplaceWholeFile(folder_, name.value(), bytes, LockFileRules());
  if (!outcome.ok()) return outcome.error;
  return std::nullopt;
}

platform::Result<std::vector<std::string>> HeldFolderFiles::NamesInFolder(const std::string& folder) {
  if (auto error = CheckIsFolder(folder)) return *error;
  // Lists the held folder through its handle, whatever now stands at the path.
  return platform::NamesInFolder(folder_);
}

}  // namespace folder_lock
