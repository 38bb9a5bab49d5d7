// The texts selmor shows; every box is titled "Selmor".
#pragma once

#include <QString>

#include "folder_lock/lock_engine.h"
#include "forms/qt/message_box.h"

namespace folder_lock {

forms::Message CannotLockMessage(const QString& path);
forms::Message AlreadyLockedMessage();
forms::Message LockedMessage(const QString& path);
forms::Message CannotUnlockMessage(const QString& path);
forms::Message NotLockedMessage();
forms::Message UnlockedMessage(const QString& path);
forms::Message PasswordTooShortMessage();
forms::Message ConfirmationDiffersMessage();
forms::Message InvalidPasswordMessage();

// The engine failed: what and why, and what became of the folder.
forms::Message LockFailedMessage(const QString& path, int direction, const LockFailure& failure);
// The password cannot be stored in the lock file, for the given reason (which
// character, where).
forms::Message UnstorablePasswordMessage(const QString& reason);
// The folder to lock holds a file named like the one that keeps its Desktop.ini.
forms::Message KeptCopyInTheWayMessage(const QString& file);
// The chosen folder's name is not valid UTF-8: the chooser's text of it names
// no folder, so it is refused before any password is asked.
forms::Message UnreadableFolderNameMessage(const QString& path);
// kclck.ini cannot be read, is empty, or does not decode.
forms::Message UnreadableLockFileMessage(const QString& lock_file, const QString& reason);

}  // namespace folder_lock
