/*
 * Records snapshots of files and folder attributes in order before they change, and on Undo
 * restores them newest first. SaveFile and SaveFolderAttributes append entries, while SavedFile
 * and SavedFolderAttributes return the newest entry for a path. Undo tries every entry, then
 * empties the log whatever failed. Restoring writes only what differs from the snapshot.
 */
#include "folder_lock/undo_log.h"

#include "platform/file_attributes.h"

namespace folder_lock {
platform::MaybeError UndoLog::SaveFile(const std::string& path) {
  FileSnapshot snapshot;
  snapshot.path = path;
  // Reading, not an existence test, decides: only "not found" means no file.
  auto bytes = files_.ReadFile(path);
  // A file that was read is recorded with its bytes and attributes; if its attributes cannot be
  // read, nothing is recorded and that error is returned.
  if (bytes.ok()) {
    const auto attributes = files_.ReadFileAttributes(path);
    if (!attributes.ok()) return attributes.error();
    snapshot.exists = true;
    snapshot.bytes = std::move(bytes.value());
    snapshot.attributes = attributes.value();
  } else if (!platform::IsNotFound(bytes.error())) {
    return bytes.error();
  }
  // A not-found read records the file as absent, and on Undo PutFileAs is then given no content
  // for it.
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
  // Searched from the newest entry, so when a path was saved twice the later snapshot is returned.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const auto* file = std::get_if<FileSnapshot>(&*entry);
    if (file && file->path == path) return file;
  }
  return nullptr;
}

const std::uint32_t* UndoLog::SavedFolderAttributes(const std::string& path) const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const auto* folder = std::get_if<FolderSnapshot>(&*entry);
    // The pointer is into entries_ and lasts only until Undo clears the log.
    if (folder && folder->path == path) return &folder->attributes;
  }
  return nullptr;
}

bool UndoLog::Undo() {
  bool all_restored = true;
  // Restoring newest first means a path saved twice ends at its earliest snapshot.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const bool restored = std::visit([this](const auto& saved) { return Restore(saved); }, *entry);
    // restored is computed before the &&, so one failure never skips the later restores.
    all_restored = all_restored && restored;
  }
  // The log is cleared whether or not everything was restored; on an empty log Undo returns true.
  entries_.clear();
  return all_restored;
}

// Only what differs from the snapshot is written back, so that undoing never
// fails on something that did not change.
bool UndoLog::Restore(const FileSnapshot& file) {
  std::optional<FileContent> wanted;
  if (file.exists) wanted = FileContent{file.bytes, file.attributes};
  // Any error PutFileAs returns counts as not restored.
  return !PutFileAs(files_, file.path, wanted);
}

bool UndoLog::Restore(const FolderSnapshot& folder) {
  const auto attributes = files_.ReadFolderAttributes(folder.path);
  // Nothing is written when the attributes that can be set already match; a failed read falls
  // through to writing.
  if (attributes.ok() && platform::SameSettableAttributes(attributes.value(), folder.attributes)) return true;
  return !files_.WriteFolderAttributes(folder.path, folder.attributes);
}

}  // namespace folder_lock
