#include "folder_lock/qt/selmor_messages.h"

namespace folder_lock {
namespace {

using forms::MessageIcon;

forms::Message Box(QString text, MessageIcon icon) { return {std::move(text), QStringLiteral("Selmor"), icon}; }

}  // namespace

forms::Message CannotLockMessage(const QString& path) {
  return Box("Cannot lock this folder [" + path + "]", MessageIcon::kCritical);
}

forms::Message AlreadyLockedMessage() {
  return Box(QStringLiteral("This folder already locked. Select other folder that unlock."), MessageIcon::kInformation);
}

forms::Message LockedMessage(const QString& path) { return Box(path + " has been locked.", MessageIcon::kInformation); }

forms::Message CannotUnlockMessage(const QString& path) {
  return Box("Cannot unlock this folder [" + path + "]", MessageIcon::kCritical);
}

forms::Message NotLockedMessage() {
  return Box(QStringLiteral("The folder does not locked. Select other folder which locked by this program.."),
             MessageIcon::kInformation);
}

forms::Message UnlockedMessage(const QString& path) {
  return Box(path + " has been unlocked.", MessageIcon::kInformation);
}

forms::Message PasswordTooShortMessage() {
  return Box(QStringLiteral("Password length 6 character at least, try again.."), MessageIcon::kWarning);
}

forms::Message ConfirmationDiffersMessage() {
  return Box(QStringLiteral("Confirm password not correct, pz try again..."), MessageIcon::kWarning);
}

forms::Message InvalidPasswordMessage() {
  return Box(QStringLiteral("Invalid password try again."), MessageIcon::kCritical);
}

forms::Message LockFailedMessage(const QString& path, int direction, const LockFailure& failure) {
  const bool locking = direction == kLockDirection;
  QString text = (locking ? "Could not lock " : "Could not unlock ") + path + ".\n" +
                 QString::fromStdString(DescribeFailure(failure));
  if (failure.undone) {
    text += locking ? QStringLiteral("\nThe folder was left as it was.") : QStringLiteral("\nThe folder stays locked.");
  }
  return Box(std::move(text), MessageIcon::kCritical);
}

forms::Message UnstorablePasswordMessage(const QString& reason) {
  return Box("This password cannot be stored in the lock file: " + reason +
                 ".\nNothing was written; please choose another password.",
             MessageIcon::kWarning);
}

forms::Message KeptCopyInTheWayMessage(const QString& file) {
  return Box("Cannot lock this folder: it already holds " + file +
                 ", the file in which selmor keeps the folder's Desktop.ini while it is locked, and it is never "
                 "overwritten.\nMove or rename that file, then lock again.",
             MessageIcon::kWarning);
}

forms::Message UnreadableFolderNameMessage(const QString& path) {
  return Box("The name of this folder is not valid UTF-8 text, so it cannot be locked or unlocked under the name "
             "the folder chooser gives [" + path + "].\nRename the folder, then choose it again.",
             MessageIcon::kCritical);
}

forms::Message UnreadableLockFileMessage(const QString& lock_file, const QString& reason) {
  return Box("Cannot unlock: the lock file " + lock_file + " cannot be used (" + reason +
                 ").\nThe folder stays locked.",
             MessageIcon::kCritical);
}

}  // namespace folder_lock
