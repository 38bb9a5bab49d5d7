/*
 * Brings a file to a wanted state by reading first: bytes are rewritten only when they differ or
 * cannot be read, attributes only when their settable bits differ, and Read-only is cleared before
 * a replace or delete.
 */
#include "folder_lock/file_system.h"

#include "platform/file_attributes.h"

namespace folder_lock {
namespace {

platform::MaybeError ClearReadOnly(FileSystem& files, const std::string& path) {
  const auto attributes = files.ReadFileAttributes(path);
  // An attribute read that fails clears nothing and reports nothing; the write or delete that
  // follows then reports its own failure.
  if (!attributes.ok() || (attributes.value() & platform::kAttributeReadOnly) == 0) return std::nullopt;
  return files.WriteFileAttributes(path, platform::kAttributeNormal);
}

}  // namespace

platform::MaybeError PutFileAs(FileSystem& files, const std::string& path, const std::optional<FileContent>& wanted) {
  const auto bytes = files.ReadFile(path);
  // Any other read error counts as present, so the Read-only bit is still cleared before deleting
  // or writing.
  const bool missing = !bytes.ok() && platform::IsNotFound(bytes.error());
  if (!wanted) {
    if (missing) return std::nullopt;
    if (auto error = ClearReadOnly(files, path)) return error;
    auto error = files.DeleteFile(path);
    // A file gone between the read and the delete counts as removed.
    if (error && platform::IsNotFound(*error)) return std::nullopt;
    return error;
  }
  if (!bytes.ok() || bytes.value() != wanted->bytes) {
    if (!missing) {
      if (auto error = ClearReadOnly(files, path)) return error;
    }
    if (auto error = files.WriteFile(path, wanted->bytes)) return error;
  }
  const auto attributes = files.ReadFileAttributes(path);
  if (attributes.ok() && platform::SameSettableAttributes(attributes.value(), wanted->attributes)) return std::nullopt;
  return files.WriteFileAttributes(path, wanted->attributes);
}

platform::MaybeError DeleteIfPresent(FileSystem& files, const std::string& folder, const std::string& path) {
  auto error = files.DeleteFile(path);
  if (!error || !platform::IsNotFound(*error)) return error;
  const auto attributes = files.ReadFolderAttributes(folder);
  if (!attributes.ok()) return attributes.error();
  return std::nullopt;
}

}  // namespace folder_lock
