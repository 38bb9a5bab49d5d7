#include "folder_lock/undo_log.h"

#include "platform/file_attributes.h"

namespace folder_lock {
namespace {

bool SameSettable(std::uint32_t a, std::uint32_t b) {
  return (a & platform::kSettableAttributes) == (b & platform::kSettableAttributes);
}

}  // namespace

platform::MaybeError UndoLog::SaveFile(const std::string& path) {
  FileSnapshot snapshot;
  snapshot.path = path;
  // Reading, not an existence test, decides: only "not found" means no file.
  auto bytes = files_.ReadFile(path);
  if (bytes.ok()) {
    const auto attributes = files_.ReadFileAttributes(path);
    if (!attributes.ok()) return attributes.error();
    snapshot.exists = true;
    snapshot.bytes = std::move(bytes.value());
    snapshot.attributes = attributes.value();
  } else if (!platform::IsNotFound(bytes.error())) {
    return bytes.error();
  }
  entries_.emplace_back(std::move(snapshot));
  return std::nullopt;
}

platform::MaybeError UndoLog::SaveFolderAttributes(const std::string& path) {
  const auto attributes = files_.ReadFolderAttributes(path);
  if (!attributes.ok()) return attributes.error();
  entries_.emplace_back(FolderSnapshot{path, attributes.value()});
  return std::nullopt;
}

const UndoLog::FileSnapshot* UndoLog::SavedFile(const std::string& path) const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const auto* file = std::get_if<FileSnapshot>(&*entry);
    if (file && file->path == path) return file;
  }
  return nullptr;
}

const std::uint32_t* UndoLog::SavedFolderAttributes(const std::string& path) const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const auto* folder = std::get_if<FolderSnapshot>(&*entry);
    if (folder && folder->path == path) return &folder->attributes;
  }
  return nullptr;
}

bool UndoLog::Undo() {
  bool all_restored = true;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const bool restored = std::visit([this](const auto& saved) { return Restore(saved); }, *entry);
    all_restored = all_restored && restored;
  }
  entries_.clear();
  return all_restored;
}

// Only what differs from the snapshot is written back, so that undoing never
// fails on something that did not change.
bool UndoLog::Restore(const FileSnapshot& file) {
  const auto bytes = files_.ReadFile(file.path);
  if (!file.exists) {
    if (!bytes.ok() && platform::IsNotFound(bytes.error())) return true;
    if (!ClearReadOnly(file.path)) return false;
    const auto error = files_.DeleteFile(file.path);
    return !error || platform::IsNotFound(*error);
  }
  if (!bytes.ok() || bytes.value() != file.bytes) {
    if (!ClearReadOnly(file.path) || files_.WriteFile(file.path, file.bytes)) return false;
  }
  const auto attributes = files_.ReadFileAttributes(file.path);
  if (attributes.ok() && SameSettable(attributes.value(), file.attributes)) return true;
  return !files_.WriteFileAttributes(file.path, file.attributes);
}

// Windows neither replaces nor deletes a Read-only file, and the unlock may
// have just put one back: its attributes are cleared first, and the
// snapshot's written after.
bool UndoLog::ClearReadOnly(const std::string& path) {
  const auto attributes = files_.ReadFileAttributes(path);
  if (!attributes.ok() || (attributes.value() & platform::kAttributeReadOnly) == 0) return true;
  return !files_.WriteFileAttributes(path, platform::kAttributeNormal);
}

bool UndoLog::Restore(const FolderSnapshot& folder) {
  const auto attributes = files_.ReadFolderAttributes(folder.path);
  if (attributes.ok() && SameSettable(attributes.value(), folder.attributes)) return true;
  return !files_.WriteFolderAttributes(folder.path, folder.attributes);
}

}  // namespace folder_lock
