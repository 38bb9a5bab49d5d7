// What selmor's rules tell its window to show: a message id and its values.
// selmor_texts.h phrases them for both window systems; the rules themselves
// name no text.
#pragma once

#include <string>

namespace folder_lock {

// The values each message takes are given after it; a value not named stays empty.
enum class SelmorMessageId {
  // The chosen folder is refused.
  kCannotLock,            // path: a drive root, or a path as short
  kCannotUnlock,          // path: the same, when unlocking
  kUnreadableFolderName,  // path: its name is not valid UTF-8, or reads as another's
  kAlreadyLocked,
  kNotLocked,
  kKeptCopyInTheWay,    // path: the .kclck-desktop.ini the folder already holds
  kUnreadableLockFile,  // path: the lock file; reason: why it cannot be used
  kCannotOpenFolder,    // path; reason: why the folder cannot be opened (a link, gone)
  kNotRecovered,        // path; reason: why a lock or unlock cut short could not be finished
  // At OK, the folder is no longer what was chosen; nothing was changed.
  kFolderReplaced,     // path: it no longer names the folder chosen
  kAlreadyUnlocked,    // path: another window or program unlocked it meanwhile
  kLockedMeanwhile,    // path: another window or program locked it meanwhile
  kRelockedMeanwhile,  // path: unlocked and locked again meanwhile
  // The password typed is refused.
  kPasswordTooShort,
  kConfirmationDiffers,
  kUnstorablePassword,  // reason: which character cannot be stored, and where
  kInvalidPassword,
  // The engine ran on the folder (path); reason: what failed and why. A failed
  // lock left the folder as it was and a failed unlock left it locked, except
  // after "Halfway", when a step could not be undone.
  kLocked,
  kUnlocked,
  kLockFailed,
  kLockFailedHalfway,
  kUnlockFailed,
  kUnlockFailedHalfway,
  // A window could not be built from its layout; reason: why.
  kWindowNotBuilt,
};

struct SelmorMessage {
  SelmorMessageId id;
  std::string path;    // a folder or file as the chooser writes it (UTF-8)
  std::string reason;  // a clause (UTF-8)

  bool operator==(const SelmorMessage&) const = default;
};

}  // namespace folder_lock
