/*
 * Phrases each SelmorMessageId as box text, a title and an icon. Box fixes every title to
 * kSelmorTitle, and Failed builds the engine-failure texts from a verb, the path, the reason and
 * an optional closing line. SelmorText switches over the ids, placing path and reason only where
 * an id uses them; values an id does not use are ignored.
 */
#include "folder_lock/selmor_texts.h"

#include <string>

namespace folder_lock {
namespace {

using platform::MessageBoxIcon;

// Every box is built here, so all of them share kSelmorTitle.
forms::MessageText Box(std::string text, MessageBoxIcon icon) { return {std::move(text), kSelmorTitle, icon}; }

// The engine failed: what and why, and what became of the folder.
forms::MessageText Failed(const std::string& verb, const std::string& path, const std::string& reason,
                          const std::string& after) {
  // With verb "lock", path "D:\work" and reason "access denied", the text begins "Could not lock
  // D:\work." followed by a line holding "access denied".
  std::string text = "Could not " + verb + " " + path + ".\n" + reason;
  // An empty after adds no closing line; the Halfway ids pass it empty and so say nothing of the
  // folder's state.
  if (!after.empty()) text += "\n" + after;
  return Box(std::move(text), MessageBoxIcon::kCritical);
}

}  // namespace

forms::MessageText SelmorText(const SelmorMessage& message) {
  const std::string& path = message.path;
  const std::string& reason = message.reason;
  switch (message.id) {
    // The messages for a refused folder put path in brackets.
    case SelmorMessageId::kCannotLock: return Box("Cannot lock this folder [" + path + "]", MessageBoxIcon::kCritical);
    case SelmorMessageId::kCannotUnlock:
      return Box("Cannot unlock this folder [" + path + "]", MessageBoxIcon::kCritical);
    case SelmorMessageId::kUnreadableFolderName:
      return Box(
          "The name of this folder is not valid UTF-8 text, so it cannot be locked or unlocked under the "
          "name the folder chooser gives [" +
              path + "].\nRename the folder, then choose it again.",
          MessageBoxIcon::kCritical);
    // kAlreadyLocked and kNotLocked use neither path nor reason.
    case SelmorMessageId::kAlreadyLocked:
      return Box("This folder already locked. Select other folder that unlock.", MessageBoxIcon::kInformation);
    case SelmorMessageId::kNotLocked:
      return Box("The folder does not locked. Select other folder which locked by this program..",
                 MessageBoxIcon::kInformation);
    // Here path is the kept file, not the folder.
    case SelmorMessageId::kKeptCopyInTheWay:
      return Box("Cannot lock this folder: it already holds " + path +
                     ", the file in which selmor keeps the folder's Desktop.ini while it is locked, and it is never "
                     "overwritten.\nMove or rename that file, then lock again.",
                 MessageBoxIcon::kWarning);
    // reason goes inside parentheses, so it should be a clause without its own closing period.
    case SelmorMessageId::kUnreadableLockFile:
      return Box("Cannot unlock: the lock file " + path + " cannot be used (" + reason + ").\nThe folder stays locked.",
                 MessageBoxIcon::kCritical);
    case SelmorMessageId::kCannotOpenFolder:
      // reason follows a colon and the text adds the final period, so a reason that ends in a
      // period shows two.
      return Box("Cannot use this folder [" + path + "]: " + reason + ".", MessageBoxIcon::kCritical);
    case SelmorMessageId::kNotRecovered:
      return Box(
          "An earlier lock or unlock of " + path + " was cut short, and could not be finished or undone.\n" + reason,
          MessageBoxIcon::kCritical);
    // The texts for a folder changed meanwhile open with the path itself.
    case SelmorMessageId::kFolderReplaced:
      return Box(path +
                     " is no longer the folder you chose: it was moved, deleted or replaced meanwhile.\nNothing was "
                     "changed; choose the folder again.",
                 MessageBoxIcon::kWarning);
    case SelmorMessageId::kAlreadyUnlocked:
      return Box(path + " has already been unlocked meanwhile, by another window or program.\nNothing was changed.",
                 MessageBoxIcon::kInformation);
    case SelmorMessageId::kLockedMeanwhile:
      return Box(path + " has been locked meanwhile, by another window or program.\nNothing was changed.",
                 MessageBoxIcon::kInformation);
    case SelmorMessageId::kRelockedMeanwhile:
      return Box(path +
                     " has been unlocked and locked again meanwhile, by another window or program.\nNothing was "
                     "changed; choose the folder again.",
                 MessageBoxIcon::kWarning);
    // The 6 is written into the text and is separate from kMinimumPasswordLength; changing one
    // does not change the other.
    case SelmorMessageId::kPasswordTooShort:
      return Box("Password length 6 character at least, try again..", MessageBoxIcon::kWarning);
    case SelmorMessageId::kConfirmationDiffers:
      return Box("Confirm password not correct, pz try again...", MessageBoxIcon::kWarning);
    // reason comes from DescribeOutsideCodePage or from the codec's DescribePasswordProblem.
    case SelmorMessageId::kUnstorablePassword:
      return Box("This password cannot be stored in the lock file: " + reason +
                     ".\nNothing was written; please choose another password.",
                 MessageBoxIcon::kWarning);
    case SelmorMessageId::kInvalidPassword: return Box("Invalid password try again.", MessageBoxIcon::kCritical);
    // The success texts use only path.
    case SelmorMessageId::kLocked: return Box(path + " has been locked.", MessageBoxIcon::kInformation);
    case SelmorMessageId::kUnlocked: return Box(path + " has been unlocked.", MessageBoxIcon::kInformation);
    // A failure whose steps were undone adds what became of the folder; the Halfway ids add
    // nothing.
    case SelmorMessageId::kLockFailed: return Failed("lock", path, reason, "The folder was left as it was.");
    case SelmorMessageId::kLockFailedHalfway: return Failed("lock", path, reason, "");
    case SelmorMessageId::kUnlockFailed: return Failed("unlock", path, reason, "The folder stays locked.");
    case SelmorMessageId::kUnlockFailedHalfway: return Failed("unlock", path, reason, "");
    // reason alone is the text.
    case SelmorMessageId::kWindowNotBuilt: return Box(reason, MessageBoxIcon::kCritical);
  }
  // Not reached: every id has its case above, and the compiler warns of one without.
  return Box(reason, MessageBoxIcon::kCritical);
}

}  // namespace folder_lock
