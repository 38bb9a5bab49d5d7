#include "folder_lock/lock_engine.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "folder_lock/lock_files.h"
#include "folder_lock/lock_journal.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/undo_log.h"
#include "platform/file_attributes.h"

namespace folder_lock {
namespace {

using platform::kAttributeHidden;
using platform::kAttributeNormal;
using platform::kAttributeSystem;
using platform::kSettableAttributes;

struct StepError {
  LockStep step;
  std::string path;
  platform::SystemError error;
};
using StepResult = std::optional<StepError>;

struct LockJob {
  LockJob(FileSystem& files_in, std::string_view folder_in)
      : files(files_in),
        undo(files_in),
        folder(folder_in),
        desktop_ini(PathInFolder(folder_in, kDesktopIniName)),
        lock_file(PathInFolder(folder_in, kLockFileName)),
        kept_desktop_ini(PathInFolder(folder_in, kKeptDesktopIniName)),
        journal(PathInFolder(folder_in, kJournalName)) {}

  FileSystem& files;
  UndoLog undo;
  std::string folder, desktop_ini, lock_file, kept_desktop_ini, journal;
  std::string own_desktop_ini;  // the spelling the folder's own one has, if any
  std::string encoded_password;
  int lock_action = 0;
  bool hide_folder = false;
  bool locking = true;
  bool journal_written = false;
};

using Step = StepResult (*)(LockJob&);

StepResult Fail(LockStep step, const std::string& path, platform::MaybeError error) {
  if (!error) return std::nullopt;
  return StepError{step, path, std::move(*error)};
}

platform::MaybeError DeleteIfPresent(const LockJob& job, const std::string& path) {
  return folder_lock::DeleteIfPresent(job.files, job.folder, path);
}

StepResult SaveFolderAttributes(LockJob& job) {
  return Fail(LockStep::kReadFolderAttributes, job.folder, job.undo.SaveFolderAttributes(job.folder));
}

std::uint32_t LockBits(const LockJob& job) { return FolderLockBits(job.hide_folder); }

// Where names are case-sensitive, desktop.ini or DESKTOP.INI is the folder's
// Desktop.ini all the same, for Windows clients: the lock replaces it and the
// unlock puts it back under its own spelling. Two spellings side by side are
// refused at lock, as a Windows client would see only one of them.
StepResult FindDesktopIni(LockJob& job) {
  constexpr auto step = LockStep::kFindDesktopIni;
  const auto names = job.files.NamesInFolder(job.folder);
  if (!names.ok()) return Fail(step, job.folder, names.error());
  std::vector<std::string> found;
  for (const auto& name : names.value()) {
    if (IsDesktopIniName(name)) found.push_back(name);
  }
  if (found.empty()) return std::nullopt;
  std::sort(found.begin(), found.end());
  if (found.size() > 1) {
    if (!job.locking) {
      // Only a file made while locked can stand beside the one the lock wrote.
      if (std::find(found.begin(), found.end(), kDesktopIniName) != found.end()) return std::nullopt;
    } else {
      std::string spellings;
      for (const auto& name : found) spellings += (spellings.empty() ? "" : ", ") + name;
      return StepError{step,
                       job.folder,
                       {EEXIST, "it holds Desktop.ini under more than one spelling (" + spellings +
                                    "), and a Windows client sees only one of them; keep one and try again"}};
    }
  }
  job.own_desktop_ini = found.front();
  job.desktop_ini = PathInFolder(job.folder, found.front());
  return std::nullopt;
}

// Written once everything is checked and before anything changes; removed
// last. The journal is what lets the next lock or unlock finish or roll back
// one that was cut short (lock_recovery.h).
StepResult WriteJournal(LockJob& job) {
  LockJournal record;
  record.locking = job.locking;
  record.folder_attributes = *job.undo.SavedFolderAttributes(job.folder);
  record.hide_folder = job.hide_folder;
  record.desktop_ini = job.own_desktop_ini;
  const auto* kept = job.undo.SavedFile(job.kept_desktop_ini);
  record.kept_copy = !job.locking && kept && kept->exists;
  if (auto error = job.files.WriteFile(job.journal, JournalBytes(record))) {
    return Fail(LockStep::kWriteJournal, job.journal, error);
  }
  job.journal_written = true;
  return std::nullopt;
}

StepResult DeleteJournal(LockJob& job) {
  if (auto error = DeleteIfPresent(job, job.journal)) return Fail(LockStep::kDeleteJournal, job.journal, error);
  job.journal_written = false;
  return std::nullopt;
}

// --- locking

// Saves Desktop.ini and the kept copy's place, for the undo and the journal.
StepResult SaveDesktopIniFiles(LockJob& job, LockStep step) {
  if (auto error = job.undo.SaveFile(job.desktop_ini)) return Fail(step, job.desktop_ini, error);
  if (auto error = job.undo.SaveFile(job.kept_desktop_ini)) return Fail(step, job.kept_desktop_ini, error);
  return std::nullopt;
}

StepResult CheckKeptCopyPlace(LockJob& job) {
  constexpr auto step = LockStep::kKeepDesktopIni;
  if (auto error = SaveDesktopIniFiles(job, step)) return error;
  // Whatever it holds, a file of that name may be the user's own: it is never
  // overwritten or deleted.
  if (job.undo.SavedFile(job.kept_desktop_ini)->exists) {
    return StepError{step,
                     job.kept_desktop_ini,
                     {EEXIST,
                      "a file of this name is already there, and selmor would keep the folder's "
                      "Desktop.ini under this name; move or rename that file, then lock again"}};
  }
  if (!job.undo.SavedFile(job.desktop_ini)->exists) job.own_desktop_ini.clear();
  return std::nullopt;
}

StepResult KeepDesktopIni(LockJob& job) {
  constexpr auto step = LockStep::kKeepDesktopIni;
  const auto* earlier = job.undo.SavedFile(job.desktop_ini);
  if (!earlier->exists) return std::nullopt;
  const std::string kept = KeptDesktopIniBytes({earlier->bytes, earlier->attributes});
  if (auto error = job.files.WriteFile(job.kept_desktop_ini, kept)) return Fail(step, job.kept_desktop_ini, error);
  return Fail(step, job.kept_desktop_ini, job.files.WriteFileAttributes(job.kept_desktop_ini, kAttributeHidden));
}

// Windows replaces no Read-only file, so the old one's attributes are cleared
// first. Elsewhere the old file is renamed over as it is: a file linked under
// other names too keeps its attributes for them.
#ifdef _WIN32
constexpr bool kClearBeforeReplacing = true;
#else
constexpr bool kClearBeforeReplacing = false;
#endif

StepResult ClearDesktopIniAttributes(LockJob& job) {
  if (!kClearBeforeReplacing || !job.undo.SavedFile(job.desktop_ini)->exists) return std::nullopt;
  return Fail(LockStep::kClearDesktopIniAttributes, job.desktop_ini,
              job.files.WriteFileAttributes(job.desktop_ini, kAttributeNormal));
}

StepResult WriteDesktopIni(LockJob& job) {
  return Fail(LockStep::kWriteDesktopIni, job.desktop_ini,
              job.files.WriteFile(job.desktop_ini, DesktopIniBytes(job.lock_action)));
}

StepResult SetDesktopIniAttributes(LockJob& job) {
  return Fail(LockStep::kSetDesktopIniAttributes, job.desktop_ini,
              job.files.WriteFileAttributes(job.desktop_ini, kAttributeHidden | kAttributeSystem));
}

StepResult WriteLockFile(LockJob& job) {
  constexpr auto step = LockStep::kWriteLockFile;
  if (auto error = job.undo.SaveFile(job.lock_file)) return Fail(step, job.lock_file, error);
  return Fail(step, job.lock_file, job.files.WriteFile(job.lock_file, LockFileBytes(job.encoded_password)));
}

// The folder's own bits stay beside the lock's.
StepResult SetFolderAttributes(LockJob& job) {
  const std::uint32_t attributes = *job.undo.SavedFolderAttributes(job.folder) | LockBits(job);
  return Fail(LockStep::kSetFolderAttributes, job.folder, job.files.WriteFolderAttributes(job.folder, attributes));
}

constexpr Step kLockSteps[] = {
    SaveFolderAttributes, FindDesktopIni,          CheckKeptCopyPlace,
    WriteJournal,         KeepDesktopIni,          ClearDesktopIniAttributes,
    WriteDesktopIni,      SetDesktopIniAttributes, WriteLockFile,
    SetFolderAttributes,  DeleteJournal,
};

// --- unlocking

// Only the bits the lock set are cleared: the folder's own Read-only, Hidden
// or Archive bit, and one a client set while it was locked, stay.
StepResult ClearFolderAttributes(LockJob& job) {
  const std::uint32_t attributes = *job.undo.SavedFolderAttributes(job.folder);
  return Fail(LockStep::kClearFolderAttributes, job.folder,
              job.files.WriteFolderAttributes(job.folder, attributes & kSettableAttributes & ~LockBits(job)));
}

StepResult PutBackEarlierDesktopIni(LockJob& job, const std::string& stored) {
  constexpr auto step = LockStep::kRestoreDesktopIni;
  const auto kept = ParseKeptDesktopIni(stored);
  if (!kept) return StepError{step, job.kept_desktop_ini, {EINVAL, "the kept copy is damaged"}};
  if (auto error = job.files.WriteFile(job.desktop_ini, kept->bytes)) return Fail(step, job.desktop_ini, error);
  return Fail(step, job.desktop_ini, job.files.WriteFileAttributes(job.desktop_ini, kept->attributes));
}

StepResult SaveUnlockedFiles(LockJob& job) { return SaveDesktopIniFiles(job, LockStep::kRestoreDesktopIni); }

StepResult RestoreDesktopIni(LockJob& job) {
  const auto* kept = job.undo.SavedFile(job.kept_desktop_ini);
  if (kept->exists) return PutBackEarlierDesktopIni(job, kept->bytes);
  return Fail(LockStep::kDeleteDesktopIni, job.desktop_ini, DeleteIfPresent(job, job.desktop_ini));
}

StepResult DeleteLockFile(LockJob& job) {
  constexpr auto step = LockStep::kDeleteLockFile;
  if (auto error = job.undo.SaveFile(job.lock_file)) return Fail(step, job.lock_file, error);
  return Fail(step, job.lock_file, DeleteIfPresent(job, job.lock_file));
}

// Last, so that an interrupted unlock, still locked, finds the copy again.
StepResult DeleteKeptDesktopIni(LockJob& job) {
  if (!job.undo.SavedFile(job.kept_desktop_ini)->exists) return std::nullopt;
  return Fail(LockStep::kDeleteKeptDesktopIni, job.kept_desktop_ini, DeleteIfPresent(job, job.kept_desktop_ini));
}

constexpr Step kUnlockSteps[] = {
    SaveFolderAttributes, FindDesktopIni, SaveUnlockedFiles,    WriteJournal,  ClearFolderAttributes,
    RestoreDesktopIni,    DeleteLockFile, DeleteKeptDesktopIni, DeleteJournal,
};

template <std::size_t N>
LockOutcome RunSteps(LockJob& job, const Step (&steps)[N]) {
  for (const Step step : steps) {
    if (auto error = step(job)) {
      bool undone = job.undo.Undo();
      // Kept while the folder could not be put back: the next lock or unlock
      // then finishes the work.
      if (undone && job.journal_written) undone = !DeleteJournal(job);
      return {LockFailure{error->step, std::move(error->path), std::move(error->error), undone}};
    }
  }
  return {};
}

LockOutcome Lock(LockJob& job, std::string_view password) {
  const auto encoded = EncodePassword(kPasswordKey, password);
  if (!encoded || !CanStorePassword(kPasswordKey, password)) {
    return {LockFailure{
        LockStep::kCheckPassword, job.lock_file, {EINVAL, DescribePasswordProblem(kPasswordKey, password)}, true}};
  }
  job.encoded_password = *encoded;
  return RunSteps(job, kLockSteps);
}

struct StepDescription {
  LockStep step;
  std::string_view text;
};

constexpr StepDescription kStepDescriptions[] = {
    {LockStep::kCheckPassword, "store the password"},
    {LockStep::kReadFolderAttributes, "read the attributes of the folder"},
    {LockStep::kWriteJournal, "record what the lock or unlock will change"},
    {LockStep::kDeleteJournal, "remove the record of the finished lock or unlock"},
    {LockStep::kRecover, "finish or undo the lock or unlock of this folder that was cut short"},
    {LockStep::kFindDesktopIni, "look for the folder's Desktop.ini"},
    {LockStep::kKeepDesktopIni, "keep a copy of the folder's Desktop.ini"},
    {LockStep::kClearDesktopIniAttributes, "clear the attributes of Desktop.ini"},
    {LockStep::kWriteDesktopIni, "write Desktop.ini"},
    {LockStep::kSetDesktopIniAttributes, "set the attributes of Desktop.ini"},
    {LockStep::kWriteLockFile, "write kclck.ini"},
    {LockStep::kSetFolderAttributes, "set the attributes of the folder"},
    {LockStep::kClearFolderAttributes, "clear the attributes of the folder"},
    {LockStep::kRestoreDesktopIni, "put back the folder's earlier Desktop.ini"},
    {LockStep::kDeleteDesktopIni, "delete Desktop.ini"},
    {LockStep::kDeleteLockFile, "delete kclck.ini"},
    {LockStep::kDeleteKeptDesktopIni, "delete the kept copy of Desktop.ini"},
};

}  // namespace

std::uint32_t FolderLockBits(bool hide_folder) {
  return hide_folder ? kAttributeHidden | kAttributeSystem : kAttributeSystem;
}

std::string_view DescribeStep(LockStep step) {
  for (const auto& description : kStepDescriptions) {
    if (description.step == step) return description.text;
  }
  return "change the folder";
}

std::string DescribeFailure(const LockFailure& failure) {
  std::string text =
      "Could not " + std::string(DescribeStep(failure.step)) + " (" + failure.path + "): " + failure.error.reason + ".";
  if (!failure.undone) text += " The folder could not be put back as it was before.";
  return text;
}

LockOutcome LockFolder(FileSystem& files, std::string_view folder, int direction, std::string_view password,
                       int lock_action, bool hide_folder) {
  LockJob job(files, folder);
  job.lock_action = lock_action;
  job.hide_folder = hide_folder;
  job.locking = direction == kLockDirection;
  if (direction == kLockDirection) return Lock(job, password);
  if (direction == kUnlockDirection) return RunSteps(job, kUnlockSteps);
  return {};
}

}  // namespace folder_lock
