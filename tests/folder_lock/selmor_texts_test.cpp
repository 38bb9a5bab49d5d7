// The texts and icons selmor's boxes give the messages of its rules, as the
// windows show them: the values in place, byte for byte.
#include "folder_lock/selmor_texts.h"

#include <gtest/gtest.h>

namespace folder_lock {
namespace {

using forms::MessageText;
using platform::MessageBoxIcon;
using Id = SelmorMessageId;

// Every expected box has the title Selmor; only the text and the icon vary.
MessageText Selmor(const std::string& text, MessageBoxIcon icon) { return {text, "Selmor", icon}; }

// Each message is turned into its box text and compared whole, so a change in any word, space or
// punctuation fails the row; the blank path "   " shows the brackets keep a path untrimmed.
TEST(SelmorText, EachMessageHasItsTextAndIcon) {
  // A space and bytes beyond ASCII in the path test that the path goes into the text unchanged.
  const std::string folder = "/home/ana/My Folder \xC3\xA9";
  // path fills the messages and folder the expected texts; both name one string, so each row
  // checks that the path is put in byte for byte.
  const std::string& path = folder;
  // The rows show the shapes: a path goes in square brackets or before a sentence; a reason
  // follows a colon or stands on its own line, with a period added after kUnstorablePassword's
  // reason; the plain failures add a line saying what became of the folder while the halfway ones
  // do not; kWindowNotBuilt shows its reason alone.
  const struct {
    SelmorMessage message;
    // The full box expected: text, title and icon.
    MessageText shown;
  } cases[] = {
      {{Id::kCannotLock, "   ", ""}, Selmor("Cannot lock this folder [   ]", MessageBoxIcon::kCritical)},
      {{Id::kCannotLock, "/ab", ""}, Selmor("Cannot lock this folder [/ab]", MessageBoxIcon::kCritical)},
      {{Id::kCannotUnlock, "/ab", ""}, Selmor("Cannot unlock this folder [/ab]", MessageBoxIcon::kCritical)},
      {{Id::kUnreadableFolderName, "/home/ana/caf\xEF\xBF\xBD", ""},
       Selmor("The name of this folder is not valid UTF-8 text, so it cannot be locked or unlocked under the name "
              "the folder chooser gives [/home/ana/caf\xEF\xBF\xBD].\nRename the folder, then choose it again.",
              MessageBoxIcon::kCritical)},
      {{Id::kAlreadyLocked, "", ""},
       Selmor("This folder already locked. Select other folder that unlock.", MessageBoxIcon::kInformation)},
      {{Id::kNotLocked, "", ""},
       Selmor("The folder does not locked. Select other folder which locked by this program..",
              MessageBoxIcon::kInformation)},
      {{Id::kKeptCopyInTheWay, path + "/.kclck-desktop.ini", ""},
       Selmor("Cannot lock this folder: it already holds " + folder +
                  "/.kclck-desktop.ini, the file in which selmor keeps the folder's Desktop.ini while it is locked, "
                  "and it is never overwritten.\nMove or rename that file, then lock again.",
              MessageBoxIcon::kWarning)},
      {{Id::kUnreadableLockFile, path + "/kclck.ini", "the lock file is empty"},
       Selmor("Cannot unlock: the lock file " + folder +
                  "/kclck.ini cannot be used (the lock file is empty).\nThe folder stays locked.",
              MessageBoxIcon::kCritical)},
      {{Id::kPasswordTooShort, "", ""},
       Selmor("Password length 6 character at least, try again..", MessageBoxIcon::kWarning)},
      {{Id::kConfirmationDiffers, "", ""},
       Selmor("Confirm password not correct, pz try again...", MessageBoxIcon::kWarning)},
      {{Id::kUnstorablePassword, "",
        "the character \"\xD0\xB4\" at position 2 is not one of the Windows-1252 "
        "characters that the lock file holds"},
       Selmor("This password cannot be stored in the lock file: the character \"\xD0\xB4\" at position 2 is not one "
              "of the Windows-1252 characters that the lock file holds.\nNothing was written; please choose another "
              "password.",
              MessageBoxIcon::kWarning)},
      {{Id::kInvalidPassword, "", ""}, Selmor("Invalid password try again.", MessageBoxIcon::kCritical)},
      {{Id::kLocked, path, ""}, Selmor(folder + " has been locked.", MessageBoxIcon::kInformation)},
      {{Id::kUnlocked, path, ""}, Selmor(folder + " has been unlocked.", MessageBoxIcon::kInformation)},
      {{Id::kLockFailed, path, "Could not write the lock file (x): No space left on device."},
       Selmor("Could not lock " + folder +
                  ".\nCould not write the lock file (x): No space left on device.\nThe folder was left as it was.",
              MessageBoxIcon::kCritical)},
      {{Id::kLockFailedHalfway, path, "Why."},
       Selmor("Could not lock " + folder + ".\nWhy.", MessageBoxIcon::kCritical)},
      {{Id::kUnlockFailed, path, "Why."},
       Selmor("Could not unlock " + folder + ".\nWhy.\nThe folder stays locked.", MessageBoxIcon::kCritical)},
      {{Id::kUnlockFailedHalfway, path, "Why."},
       Selmor("Could not unlock " + folder + ".\nWhy.", MessageBoxIcon::kCritical)},
      {{Id::kWindowNotBuilt, "", "frmUnlock: the layout has no button cmdOK"},
       Selmor("frmUnlock: the layout has no button cmdOK", MessageBoxIcon::kCritical)},
  };
  // The id is cast to int for the failure output, since the enum class cannot be streamed.
  for (const auto& c : cases) {
    const MessageText shown = SelmorText(c.message);
    EXPECT_EQ(shown.text, c.shown.text) << static_cast<int>(c.message.id);
    // Needs no row label, being the same for every message.
    EXPECT_EQ(shown.title, c.shown.title);
    EXPECT_EQ(shown.icon, c.shown.icon) << static_cast<int>(c.message.id);
  }
}

}  // namespace
}  // namespace folder_lock
