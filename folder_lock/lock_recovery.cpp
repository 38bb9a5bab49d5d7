#include "folder_lock/lock_recovery.h"

#include <cerrno>

#include "folder_lock/lock_files.h"
#include "folder_lock/lock_journal.h"
#include "platform/file_attributes.h"

namespace folder_lock {
namespace {

struct Recovery {
  Recovery(FileSystem& files_in, std::string_view folder_in)
      : files(files_in),
        folder(folder_in),
        lock_file(PathInFolder(folder_in, kLockFileName)),
        kept_desktop_ini(PathInFolder(folder_in, kKeptDesktopIniName)),
        journal_path(PathInFolder(folder_in, kJournalName)) {}

  FileSystem& files;
  std::string folder, lock_file, kept_desktop_ini, journal_path;
  LockJournal journal;
  std::string failed_path;

  std::string DesktopIni() const {
    return PathInFolder(folder, journal.desktop_ini.empty() ? kDesktopIniName : journal.desktop_ini);
  }
};

platform::MaybeError Fail(Recovery& recovery, const std::string& path, platform::MaybeError error) {
  if (error) recovery.failed_path = path;
  return error;
}

platform::MaybeError RemoveLeftTemporaries(Recovery& recovery) {
  const auto names = recovery.files.NamesInFolder(recovery.folder);
  if (!names.ok()) return Fail(recovery, recovery.folder, names.error());
  for (const std::string& name : names.value()) {
    if (!IsLeftTemporary(name)) continue;
    const std::string path = PathInFolder(recovery.folder, name);
    if (auto error = Fail(recovery, path, DeleteIfPresent(recovery.files, recovery.folder, path))) return error;
  }
  return std::nullopt;
}

// The kept copy, if there is one: no value when it is missing.
platform::Result<std::optional<FileContent>> ReadKeptCopy(Recovery& recovery) {
  const auto stored = recovery.files.ReadFile(recovery.kept_desktop_ini);
  if (!stored.ok()) {
    if (platform::IsNotFound(stored.error())) return std::optional<FileContent>();
    return stored.error();
  }
  auto kept = ParseKeptDesktopIni(stored.value());
  if (!kept) return platform::SystemError{EINVAL, "the kept copy is damaged"};
  return std::optional<FileContent>(std::move(*kept));
}

// Puts the folder's own Desktop.ini back from the kept copy, if it is still
// there, then removes the copy.
platform::MaybeError PutBackFromKeptCopy(Recovery& recovery) {
  const auto kept = ReadKeptCopy(recovery);
  if (!kept.ok()) return Fail(recovery, recovery.kept_desktop_ini, kept.error());
  if (!kept.value()) return std::nullopt;
  const std::string desktop_ini = recovery.DesktopIni();
  if (auto error = Fail(recovery, desktop_ini, PutFileAs(recovery.files, desktop_ini, kept.value()))) return error;
  return Fail(recovery, recovery.kept_desktop_ini,
              DeleteIfPresent(recovery.files, recovery.folder, recovery.kept_desktop_ini));
}

platform::MaybeError SetFolderAttributes(Recovery& recovery, std::uint32_t attributes) {
  const auto now = recovery.files.ReadFolderAttributes(recovery.folder);
  if (!now.ok()) return Fail(recovery, recovery.folder, now.error());
  if (platform::SameSettableAttributes(now.value(), attributes)) return std::nullopt;
  return Fail(recovery, recovery.folder, recovery.files.WriteFolderAttributes(recovery.folder, attributes));
}

platform::MaybeError RollBackLock(Recovery& recovery) {
  if (!recovery.journal.desktop_ini.empty()) {
    if (auto error = PutBackFromKeptCopy(recovery)) return error;
  } else if (auto error = PutFileAs(recovery.files, recovery.DesktopIni(), std::nullopt)) {
    return Fail(recovery, recovery.DesktopIni(), error);
  }
  return SetFolderAttributes(recovery, recovery.journal.folder_attributes);
}

platform::MaybeError FinishLock(Recovery& recovery) {
  const LockJournal& journal = recovery.journal;
  return SetFolderAttributes(recovery, journal.folder_attributes | FolderLockBits(journal.hide_folder));
}

// In the unlock's own order, so that what is already done is recognised: the
// lock file goes only after Desktop.ini is put back, the kept copy after it.
platform::MaybeError FinishUnlock(Recovery& recovery) {
  const LockJournal& journal = recovery.journal;
  if (recovery.files.FileExists(recovery.lock_file)) {
    const std::uint32_t unlocked = journal.folder_attributes & ~FolderLockBits(journal.hide_folder);
    if (auto error = SetFolderAttributes(recovery, unlocked)) return error;
    if (journal.kept_copy) {
      if (auto error = PutBackFromKeptCopy(recovery)) return error;
    } else if (auto error = PutFileAs(recovery.files, recovery.DesktopIni(), std::nullopt)) {
      return Fail(recovery, recovery.DesktopIni(), error);
    }
    if (auto error = DeleteIfPresent(recovery.files, recovery.folder, recovery.lock_file)) {
      return Fail(recovery, recovery.lock_file, error);
    }
  }
  if (!journal.kept_copy) return std::nullopt;
  return Fail(recovery, recovery.kept_desktop_ini,
              DeleteIfPresent(recovery.files, recovery.folder, recovery.kept_desktop_ini));
}

// True when the bytes are a Desktop.ini that a lock writes, for any action.
bool IsLocksDesktopIni(const std::string& bytes) {
  constexpr int kLastAction = 6;
  for (int action = 0; action <= kLastAction; ++action) {
    if (bytes == DesktopIniBytes(action)) return true;
  }
  return false;
}

// Selmor before the journal could be cut after it kept the folder's own
// Desktop.ini and wrote its own, before the lock file: the folder is not
// locked, yet the kept copy stands in the way of the next lock and, once
// moved aside, the own one would be lost behind it. Such a folder is rolled
// back: the kept copy is put back where the lock's Desktop.ini stands.
platform::MaybeError RollBackStrandedLock(Recovery& recovery) {
  if (recovery.files.FileExists(recovery.lock_file)) return std::nullopt;
  const auto names = recovery.files.NamesInFolder(recovery.folder);
  if (!names.ok()) return Fail(recovery, recovery.folder, names.error());
  for (const std::string& name : names.value()) {
    if (!IsDesktopIniName(name)) continue;
    const auto bytes = recovery.files.ReadFile(PathInFolder(recovery.folder, name));
    if (!bytes.ok() || !IsLocksDesktopIni(bytes.value())) continue;
    const auto kept = ReadKeptCopy(recovery);
    if (!kept.ok() || !kept.value()) return std::nullopt;  // not a lock's copy: left to the user
    recovery.journal.desktop_ini = name;
    return PutBackFromKeptCopy(recovery);
  }
  return std::nullopt;
}

platform::MaybeError Recover(Recovery& recovery) {
  if (auto error = RemoveLeftTemporaries(recovery)) return error;
  const auto stored = recovery.files.ReadFile(recovery.journal_path);
  if (!stored.ok()) {
    if (platform::IsNotFound(stored.error())) return RollBackStrandedLock(recovery);
    return Fail(recovery, recovery.journal_path, stored.error());
  }
  const auto journal = ParseJournal(stored.value());
  if (!journal) return Fail(recovery, recovery.journal_path, platform::SystemError{EINVAL, "it is damaged"});
  recovery.journal = *journal;
  platform::MaybeError error;
  if (!journal->locking)
    error = FinishUnlock(recovery);
  else if (recovery.files.FileExists(recovery.lock_file))
    error = FinishLock(recovery);
  else
    error = RollBackLock(recovery);
  if (error) return error;
  return Fail(recovery, recovery.journal_path, DeleteIfPresent(recovery.files, recovery.folder, recovery.journal_path));
}

}  // namespace

LockOutcome RecoverFolder(FileSystem& files, std::string_view folder) {
  Recovery recovery(files, folder);
  if (auto error = Recover(recovery)) {
    return {LockFailure{LockStep::kRecover, std::move(recovery.failed_path), std::move(*error), false}};
  }
  return {};
}

}  // namespace folder_lock
