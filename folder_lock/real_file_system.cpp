/*
 * Selmor's FileSystem over the real disk: each method forwards to the platform layer, and
 * whole-file reads and writes are bounded by LockFileRules. ContentOf folds a WholeFile into a
 * Result and turns a missing file into NotFoundError, which lets callers such as UndoLog tell
 * absence apart from other failures.
 */
#include "folder_lock/real_file_system.h"

#include <utility>

#include "platform/file_attributes.h"
#include "platform/folder_names.h"

namespace folder_lock {

platform::FileRules LockFileRules() {
  platform::FileRules rules;
  // The size cap is 16 * 1024 * 1024 = 16777216 bytes; no other rule is changed from its default.
  rules.largest = 16 * 1024 * 1024;
  return rules;
}

platform::Result<std::string> ContentOf(platform::WholeFile file) {
  // missing is tested before outcome, so an absent file always reports not found, whatever outcome
  // holds.
  if (file.missing) return platform::NotFoundError();
  // A read that failed for any other reason passes its own error on.
  if (!file.outcome.ok()) return file.outcome.error;
  return std::move(file.content);
}

bool RealFileSystem::FileExists(const std::string& path) { return platform::FileExistsNoFollow(path); }

platform::Result<std::uint32_t> RealFileSystem::ReadFileAttributes(const std::string& path) {
  return platform::ReadFileAttributes(path);
}

platform::MaybeError RealFileSystem::WriteFileAttributes(const std::string& path, std::uint32_t attributes) {
  return platform::WriteFileAttributes(path, attributes);
}

platform::Result<std::uint32_t> RealFileSystem::ReadFolderAttributes(const std::string& path) {
  return platform::ReadFolderAttributes(path);
}

platform::MaybeError RealFileSystem::WriteFolderAttributes(const std::string& path, std::uint32_t attributes) {
  return platform::WriteFolderAttributes(path, attributes);
}

platform::MaybeError RealFileSystem::DeleteFile(const std::string& path) { return platform::RemoveFile(path); }

platform::Result<std::string> RealFileSystem::ReadFile(const std::string& path) {
  return ContentOf(platform::ReadWholeFile(path, LockFileRules()));
}

platform::MaybeError RealFileSystem::WriteFile(const std::string& path, std::string_view bytes) {
  // The file is replaced whole, under the same size rules as reading; success becomes nullopt.
  const platform::FileOutcome outcome = platform::ReplaceWholeFile(path, bytes, LockFileRules());
  if (!outcome.ok()) return outcome.error;
  return std::nullopt;
}

// Names come straight from the platform layer, with no filtering or sorting here.
platform::Result<std::vector<std::string>> RealFileSystem::NamesInFolder(const std::string& folder) {
  return platform::NamesInFolder(folder);
}

}  // namespace folder_lock
