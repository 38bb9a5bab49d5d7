#include "folder_lock/selmor_texts.h"

#include <string>

namespace folder_lock {
namespace {

using forms::MessageIcon;

forms::MessageText Box(std::string text, MessageIcon icon) { return {std::move(text), kSelmorTitle, icon}; }

// The engine failed: what and why, and what became of the folder.
forms::MessageText Failed(const std::string& verb, const std::string& path, const std::string& reason,
                          const std::string& after) {
  std::string text = "Could not " + verb + " " + path + ".\n" + reason;
  if (!after.empty()) text += "\n" + after;
  return Box(std::move(text), MessageIcon::kCritical);
}

}  // namespace

forms::MessageText SelmorText(const SelmorMessage& message) {
  const std::string& path = message.path;
  const std::string& reason = message.reason;
  switch (message.id) {
    case SelmorMessageId::kCannotLock: return Box("Cannot lock this folder [" + path + "]", MessageIcon::kCritical);
    case SelmorMessageId::kCannotUnlock: return Box("Cannot unlock this folder [" + path + "]", MessageIcon::kCritical);
    case SelmorMessageId::kUnreadableFolderName:
      return Box(
          "The name of this folder is not valid UTF-8 text, so it cannot be locked or unlocked under the "
          "name the folder chooser gives [" +
              path + "].\nRename the folder, then choose it again.",
          MessageIcon::kCritical);
    case SelmorMessageId::kAlreadyLocked:
      return Box("This folder already locked. Select other folder that unlock.", MessageIcon::kInformation);
    case SelmorMessageId::kNotLocked:
      return Box("The folder does not locked. Select other folder which locked by this program..",
                 MessageIcon::kInformation);
    case SelmorMessageId::kKeptCopyInTheWay:
      return Box("Cannot lock this folder: it already holds " + path +
                     ", the file in which selmor keeps the folder's Desktop.ini while it is locked, and it is never "
                     "overwritten.\nMove or rename that file, then lock again.",
                 MessageIcon::kWarning);
    case SelmorMessageId::kUnreadableLockFile:
      return Box("Cannot unlock: the lock file " + path + " cannot be used (" + reason + ").\nThe folder stays locked.",
                 MessageIcon::kCritical);
    case SelmorMessageId::kPasswordTooShort:
      return Box("Password length 6 character at least, try again..", MessageIcon::kWarning);
    case SelmorMessageId::kConfirmationDiffers:
      return Box("Confirm password not correct, pz try again...", MessageIcon::kWarning);
    case SelmorMessageId::kUnstorablePassword:
      return Box("This password cannot be stored in the lock file: " + reason +
                     ".\nNothing was written; please choose another password.",
                 MessageIcon::kWarning);
    case SelmorMessageId::kInvalidPassword: return Box("Invalid password try again.", MessageIcon::kCritical);
    case SelmorMessageId::kLocked: return Box(path + " has been locked.", MessageIcon::kInformation);
    case SelmorMessageId::kUnlocked: return Box(path + " has been unlocked.", MessageIcon::kInformation);
    case SelmorMessageId::kLockFailed: return Failed("lock", path, reason, "The folder was left as it was.");
    case SelmorMessageId::kLockFailedHalfway: return Failed("lock", path, reason, "");
    case SelmorMessageId::kUnlockFailed: return Failed("unlock", path, reason, "The folder stays locked.");
    case SelmorMessageId::kUnlockFailedHalfway: return Failed("unlock", path, reason, "");
  }
  // Not reached: every id has its case above, and the compiler warns of one without.
  return Box(reason, MessageIcon::kCritical);
}

}  // namespace folder_lock
