#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "folder_lock/file_system.h"
#include "platform/system_error.h"

namespace folder_lock {

// The values of the lock direction argument; any other value does nothing.
inline constexpr int kLockDirection = 0;
inline constexpr int kUnlockDirection = 1;

enum class LockStep {
  kCheckPassword,
  kReadFolderAttributes,
  kFindDesktopIni,
  kKeepDesktopIni,
  kClearDesktopIniAttributes,
  kWriteDesktopIni,
  kSetDesktopIniAttributes,
  kWriteLockFile,
  kSetFolderAttributes,
  kClearFolderAttributes,
  kRestoreDesktopIni,
  kDeleteDesktopIni,
  kDeleteLockFile,
  kDeleteKeptDesktopIni,
  kWriteJournal,
  kDeleteJournal,
  kRecover,
};

// The folder's own bits that the lock sets, and that unlocking clears.
std::uint32_t FolderLockBits(bool hide_folder);

// What the step was doing, e.g. "write Desktop.ini".
std::string_view DescribeStep(LockStep step);

struct LockFailure {
  LockStep step;
  std::string path;  // the file or folder the step worked on
  platform::SystemError error;
  bool undone = true;  // false when the folder could not be put back as it was
};

struct LockOutcome {
  std::optional<LockFailure> failure;
  bool ok() const { return !failure; }
};

// A sentence for the user: what failed, where and why.
std::string DescribeFailure(const LockFailure& failure);

// Locks (direction 0) or unlocks (direction 1) the folder, whose path is used
// exactly as given (its bytes). Locking writes Desktop.ini naming the class of
// the lock action, makes it Hidden + System, stores the encoded password in
// kclck.ini and gives the folder System (and Hidden when hide_folder).
// Unlocking clears only those bits (pass the same hide_folder), so the
// folder's other attributes stay. A Desktop.ini the folder had, under any
// spelling of its name, is kept in .kclck-desktop.ini and put back at unlock;
// a lock never overwrites a .kclck-desktop.ini already there. Before anything
// changes, a journal (lock_journal.h) records what will; it goes last. A
// failed step is undone with all before it, so a failed lock leaves the
// folder as it was and a failed unlock leaves it locked; where that cannot
// be done the journal stays, for RecoverFolder to finish the work. The
// caller holds the folder exclusively and has recovered it first.
LockOutcome LockFolder(FileSystem& files, std::string_view folder, int direction, std::string_view password,
                       int lock_action, bool hide_folder);

}  // namespace folder_lock
