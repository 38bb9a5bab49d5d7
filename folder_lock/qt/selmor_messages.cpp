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

forms::Message UnstorablePasswordMessage() {
  return Box(QStringLiteral("This password holds characters that the lock file cannot store "
                            "(it keeps Western European letters, digits and signs only). "
                            "Nothing was written; please choose another password."),
             MessageIcon::kWarning);
}

forms::Message UnreadableLockFileMessage(const QString& lock_file, const QString& reason) {
  return Box("Cannot unlock: the lock file " + lock_file + " cannot be used (" + reason +
                 ").\nThe folder stays locked.",
             MessageIcon::kCritical);
}

}  // namespace folder_lock
