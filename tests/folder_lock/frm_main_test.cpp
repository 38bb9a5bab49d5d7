// selmor's main window and its two dialogs as their presenters run them, on
// temporary folders, with recording views: each click's calls of the views,
// the messages, lckAc and Pwd, and the folder's files.
#include "folder_lock/frm_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "folder_lock/frm_password.h"
#include "folder_lock/frm_unlock.h"
#include "folder_lock/held_folder_files.h"
#include "folder_lock/lock_engine.h"
#include "folder_lock/lock_files.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/real_file_system.h"
#include "support/faulty_file_system.h"
#include "support/folder_state.h"
#include "tests/support/recording_view.h"
#include "tests/support/stored_layout.h"
#include "tests/support/temp_folder.h"

namespace folder_lock {
namespace {

using forms::MessageText;
using platform::MessageBoxIcon;
using test_support::DialogAnswer;
using test_support::RecordingView;
using testing::CaptureFolder;
using testing::FolderState;

// Every message box these presenters show has the title "Selmor", so expectations only vary the
// text and the icon.
MessageText Selmor(const std::string& text, MessageBoxIcon icon) { return {text, "Selmor", icon}; }

// Dialog scripts: type, then press OK (and, given, Cancel after).
DialogAnswer Lock(const std::string& password, const std::string& confirmation) {
  // The lock dialog has two boxes: the password and its confirmation, typed in that order before
  // OK.
  return {[=](RecordingView& dialog) {
    dialog.Type("txtpwd", password);
    dialog.Type("txtRePwd", confirmation);
    dialog.Click("cmdOK");
  }};
}
// The unlock dialog has one password box, txtPassword.
DialogAnswer Unlock(const std::string& password) {
  return {[=](RecordingView& dialog) {
    dialog.Type("txtPassword", password);
    dialog.Click("cmdOK");
  }};
}
// Each try is pressed in turn, the dialog staying open, then Cancel.
DialogAnswer TryThenCancel(std::vector<DialogAnswer> tries) {
  return {[tries = std::move(tries)](RecordingView& dialog) {
    for (const DialogAnswer& attempt : tries) {
      // Runs each try's script against the same dialog, so a try that is accepted would close the
      // dialog and fail the check that follows.
      attempt.script(dialog);
      EXPECT_FALSE(dialog.closed());
    }
    // Cancel ends the click once every try has been refused.
    dialog.Click("cmdCancel");
  }};
}

// Each test gets a fresh temporary folder "My Folder" holding notes.txt, and a main window bound
// to a recording view and the real file system.
class FrmMainPresenter : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(ostrel_test::PathOf(folder_));
    ostrel_test::PutFile(folder_ + ostrel_test::kSeparator + "notes.txt", "keep me");
  }

  // One press of the button with the chooser's and the dialogs' answers.
  void Press(const char* button, std::optional<std::string> chosen, std::deque<DialogAnswer> dialogs = {}) {
    // Clearing the record first means calls() and messages() cover only this press, not the
    // earlier ones in a loop.
    view_.ClearRecord();
    // A nullopt answer stands for the chooser being cancelled; the tests print it as
    // "(cancelled)".
    view_.AnswerFolders({std::move(chosen)});
    view_.AnswerDialogs(std::move(dialogs));
    view_.Click(button);
  }

  ostrel_test::TempFolder dir_;
  // Members are built in order of declaration, so dir_ has to come before folder_, which is
  // derived from it.
  std::string folder_ = dir_.Child("My Folder");
  RealFileSystem files_;
  RecordingView view_;
  // Declared last, so the view and the file system it refers to are built before it and outlive
  // it.
  frmMain window_{view_, files_};
};

TEST(SelmorLayouts, HaveEveryControlTheHandlersActOn) {
  // CheckStoredLayout returns an empty string when the stored layout holds every control listed in
  // kControls, and otherwise returns a description of what is missing.
  EXPECT_EQ(test_support::CheckStoredLayout("folder_lock/layouts/frmMain.json", frmMain::kControls), "");
  EXPECT_EQ(test_support::CheckStoredLayout("folder_lock/layouts/frmPassword.json", frmPassword::kControls), "");
  EXPECT_EQ(test_support::CheckStoredLayout("folder_lock/layouts/frmUnlock.json", frmUnlock::kControls), "");
}

TEST_F(FrmMainPresenter, OpeningOnlyShowsTheWindow) {
  window_.Open();
  // Opening records only the Show call: no chooser and no message.
  EXPECT_EQ(view_.calls(), (std::vector<std::string>{"main: Show"}));
}

// Which folders are refused is the rules' (folder_choice_test.cpp); here, that
// each button asks the chooser with its title, tells a refusal and opens no dialog.
TEST_F(FrmMainPresenter, ARefusedFolderIsToldAndOpensNoDialog) {
  const std::string plain = dir_.Child("plain");
  std::filesystem::create_directories(ostrel_test::PathOf(plain));
  // A Desktop.ini with no lock file makes this folder one that unlocking refuses as not locked.
  ostrel_test::PutFile(plain + ostrel_test::kSeparator + "Desktop.ini", "[.ShellClassInfo]\r\n");
  const struct {
    const char* button;
    std::optional<std::string> chosen;
    std::vector<std::string> calls;
    std::vector<MessageText> messages;
  } cases[] = {
      {"cmdLock", std::nullopt, {"main: ChooseFolder Lock the Folder"}, {}},
      {"cmdUnlock", std::nullopt, {"main: ChooseFolder Unlock the Folder"}, {}},
      {"cmdLock",
       "/ab",
       {"main: ChooseFolder Lock the Folder", "main: Message Cannot lock this folder [/ab]"},
       {Selmor("Cannot lock this folder [/ab]", MessageBoxIcon::kCritical)}},
      {"cmdUnlock",
       "/ab",
       {"main: ChooseFolder Unlock the Folder", "main: Message Cannot unlock this folder [/ab]"},
       {Selmor("Cannot unlock this folder [/ab]", MessageBoxIcon::kCritical)}},
      {"cmdUnlock",
       plain,
       {"main: ChooseFolder Unlock the Folder",
        "main: Message The folder does not locked. Select other folder which locked by this program.."},
       {Selmor("The folder does not locked. Select other folder which locked by this program..",
               MessageBoxIcon::kInformation)}},
  };
  // A cancelled chooser records only the ChooseFolder call, while a refused path adds one critical
  // message. The case title differs between the two buttons.
  for (const auto& c : cases) {
    Press(c.button, c.chosen);
    EXPECT_EQ(view_.calls(), c.calls) << c.chosen.value_or("(cancelled)");
    EXPECT_EQ(view_.MessageTexts(), c.messages) << c.chosen.value_or("(cancelled)");
  }
  // The refused unlock wrote nothing into the plain folder, which still holds its single
  // Desktop.ini.
  EXPECT_EQ(CaptureFolder(plain).entries.size(), 1u);
}

TEST_F(FrmMainPresenter, LockAndUnlockRoundTripThroughTheDialogs) {
  const FolderState before = CaptureFolder(folder_);
  // Presetting 7 shows that a successful lock sets lckAc to 1 rather than leaving it as it was.
  window_.lckAc = 7;
  Press("cmdLock", folder_, {Lock("pass word", "pass word")});
  EXPECT_EQ(view_.calls(),
            (std::vector<std::string>{"main: ChooseFolder Lock the Folder", "main: SetText txtFolder=" + folder_,
                                      "main: LoadDialog frmPassword", "frmPassword: RunModal", "frmPassword: Close",
                                      "main: Message " + folder_ + " has been locked."}));
  EXPECT_EQ(view_.messages().back().message, Selmor(folder_ + " has been locked.", MessageBoxIcon::kInformation));
  EXPECT_EQ(window_.lckAc, 1);
  // The lock file holds the encoded password followed by "\r\n".
  const std::string lock_file = ostrel_test::FileBytes(folder_ + ostrel_test::kSeparator + "kclck.ini");
  EXPECT_EQ(lock_file, *EncodePassword(kPasswordKey, "pass word") + "\r\n");

  Press("cmdUnlock", folder_, {Unlock("pass word")});
  EXPECT_EQ(view_.calls(),
            (std::vector<std::string>{"main: ChooseFolder Unlock the Folder", "main: SetText txtFolder=" + folder_,
                                      "main: LoadDialog frmUnlock", "frmUnlock: RunModal", "frmUnlock: Close",
                                      "main: Message " + folder_ + " has been unlocked."}));
  // Pwd takes the lock file's line without its two-byte "\r\n" ending.
  EXPECT_EQ(window_.Pwd, lock_file.substr(0, lock_file.size() - 2));
  EXPECT_EQ(window_.lckAc, 1);
  // After unlocking, the folder's entries match the state captured before the lock.
  EXPECT_EQ(CaptureFolder(folder_), before);
}

// Which passwords are refused is the rules' (password_rules_test.cpp); here,
// that a refusal is told over the dialog, which stays open, and that Cancel
// ends the click without a word.
TEST_F(FrmMainPresenter, RefusedPasswordsKeepTheDialogOpenThenCancelEndsSilently) {
  // The first try has five characters, counting the space, which is one short of the six required.
  // The second try differs only in case, so the confirmation check is case-sensitive.
  const FolderState before = CaptureFolder(folder_);
  Press("cmdLock", folder_,
        {TryThenCancel({Lock("ab de", "ab de"),  // five characters, the space counted
                        Lock("Secret", "secret")})});
  // Both refusals are shown over the password dialog rather than over the main window.
  EXPECT_EQ(view_.messages(),
            (std::vector<test_support::Shown>{
                {"frmPassword", Selmor("Password length 6 character at least, try again..", MessageBoxIcon::kWarning)},
                {"frmPassword", Selmor("Confirm password not correct, pz try again...", MessageBoxIcon::kWarning)}}));
  EXPECT_EQ(view_.calls().back(), "frmPassword: Close");
  // Cancel leaves lckAc at 0 and shows no message of its own.
  EXPECT_EQ(window_.lckAc, 0);
  EXPECT_EQ(CaptureFolder(folder_), before);
}

TEST_F(FrmMainPresenter, AWrongPasswordThenCancelLeavesTheFolderLocked) {
  // Locked directly through LockFolder, so the test starts from a locked folder without going
  // through the dialogs.
  ASSERT_TRUE(LockFolder(files_, folder_, kLockDirection, "right one", 6, false).ok());
  const FolderState locked = CaptureFolder(folder_);
  // "Right one" differs from the stored password only in case and is refused just as "wrong one"
  // is.
  Press("cmdUnlock", folder_, {TryThenCancel({Unlock("wrong one"), Unlock("Right one")})});
  const test_support::Shown invalid{"frmUnlock", Selmor("Invalid password try again.", MessageBoxIcon::kCritical)};
  EXPECT_EQ(view_.messages(), (std::vector<test_support::Shown>{invalid, invalid}));
  EXPECT_EQ(window_.lckAc, 0);
  // After both refusals and Cancel, the folder's files are the same as when it was locked.
  EXPECT_EQ(CaptureFolder(folder_), locked);
}

TEST_F(FrmMainPresenter, TheCheckBoxShowsBothPasswordsInClearThenMasksThem) {
  // The script sets the check box's tick before each click, so each click handler reads the new
  // state: a tick shows both boxes in clear, and clearing it masks them again.
  Press("cmdLock", folder_, {{[](RecordingView& dialog) {
          dialog.Tick("Check1", true);
          dialog.Click("Check1");
          dialog.Tick("Check1", false);
          dialog.Click("Check1");
          dialog.Click("cmdCancel");
        }}});
  // The first four calls are ChooseFolder, SetText, LoadDialog and RunModal, as in the round-trip
  // test, so only the calls made inside the dialog remain.
  const std::vector<std::string> dialog_calls(view_.calls().begin() + 4, view_.calls().end());
  EXPECT_EQ(dialog_calls, (std::vector<std::string>{"frmPassword: ShowInClear txtpwd clear",
                                                    "frmPassword: ShowInClear txtRePwd clear",
                                                    "frmPassword: ShowInClear txtpwd masked",
                                                    "frmPassword: ShowInClear txtRePwd masked", "frmPassword: Close"}));
}

// Enter in a password box is OK, as the button is, and Escape is Cancel
// wherever the focus is; Enter elsewhere leaves the dialog open.
TEST_F(FrmMainPresenter, EnterInAPasswordBoxIsOkAndEscapeIsCancel) {
  using forms::WindowKey;
  using Presses = std::vector<std::pair<WindowKey, std::string>>;
  // Builds a dialog script that types into the named boxes, then presses each key with the focus
  // on the named control. An empty name means no control has the focus. Each press requires the
  // dialog to still be open, so a key that closes it too early fails the row.
  const auto keys = [](std::map<std::string, std::string> typed, Presses presses) {
    return DialogAnswer([=](RecordingView& dialog) {
      for (const auto& [box, text] : typed) dialog.Type(box, text);
      for (const auto& [key, focus] : presses) {
        EXPECT_FALSE(dialog.closed()) << "before a key with the focus on \"" << focus << "\"";
        dialog.Press(key, focus);
      }
    });
  };
  // Both boxes hold the same valid password, so a press of OK would lock the folder.
  const std::map<std::string, std::string> both = {{"txtpwd", "right one"}, {"txtRePwd", "right one"}};
  const struct {
    const char* name;
    bool locked_before;
    const char* button;
    DialogAnswer dialog;
    std::vector<test_support::Shown> messages;
    int lckAc;
    bool locked_after;
  } rows[] = {
      {"Enter in the confirmation box locks",
       false,
       "cmdLock",
       keys(both, {{WindowKey::kEnter, "txtRePwd"}}),
       {{"main", Selmor(folder_ + " has been locked.", MessageBoxIcon::kInformation)}},
       1,
       true},
      {"Enter in the first box is OK too; refused, the dialog stays for Escape",
       false,
       "cmdLock",
       keys({{"txtpwd", "short"}}, {{WindowKey::kEnter, "txtpwd"}, {WindowKey::kEscape, "txtpwd"}}),
       {{"frmPassword", Selmor("Password length 6 character at least, try again..", MessageBoxIcon::kWarning)}},
       0,
       false},
      {"Enter on the check box or no control does nothing; Escape on a button cancels",
       false,
       "cmdLock",
       keys(both, {{WindowKey::kEnter, "Check1"}, {WindowKey::kEnter, ""}, {WindowKey::kEscape, "cmdOK"}}),
       {},
       0,
       false},
      {"Enter in the unlock box unlocks",
       true,
       "cmdUnlock",
       keys({{"txtPassword", "right one"}}, {{WindowKey::kEnter, "txtPassword"}}),
       {{"main", Selmor(folder_ + " has been unlocked.", MessageBoxIcon::kInformation)}},
       1,
       false},
      {"Escape with no control focused cancels the unlock",
       true,
       "cmdUnlock",
       keys({{"txtPassword", "right one"}}, {{WindowKey::kEscape, ""}}),
       {},
       0,
       true},
  };
  // The presence of the lock file is what each row checks to tell locked from unlocked.
  const std::string lock_file = folder_ + ostrel_test::kSeparator + std::string(kLockFileName);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows that unlock start by locking with "right one", the password their scripts type.
    if (row.locked_before) {
      ASSERT_TRUE(LockFolder(files_, folder_, kLockDirection, "right one", 6, false).ok());
    }
    // Presetting 7 shows that every row sets lckAc, to 1 on success and to 0 otherwise.
    window_.lckAc = 7;
    Press(row.button, folder_, {row.dialog});
    const std::string dialog = row.button == std::string("cmdLock") ? "frmPassword" : "frmUnlock";
    // Every row ends with its dialog closed, whether by OK, Escape or a refusal followed by
    // Escape.
    EXPECT_NE(std::find(view_.calls().begin(), view_.calls().end(), dialog + ": Close"), view_.calls().end());
    EXPECT_EQ(view_.messages(), row.messages);
    EXPECT_EQ(window_.lckAc, row.lckAc);
    EXPECT_EQ(std::filesystem::exists(ostrel_test::PathOf(lock_file)), row.locked_after);
    // Each row starts from the folder unlocked.
    if (row.locked_after) {
      // Unlocks by calling LockFolder with the unlock direction, so the next row finds no lock
      // file.
      ASSERT_TRUE(LockFolder(files_, folder_, kUnlockDirection, "right one", 6, false).ok());
    }
  }
}

// A dialog whose layout cannot be built says why over the main window and is
// not run; the click ends there, whatever an earlier dialog reported.
TEST_F(FrmMainPresenter, ADialogThatCannotBeBuiltSaysWhyAndIsNotRun) {
  // Presetting 1 shows that a dialog that cannot be built resets lckAc, whatever an earlier dialog
  // reported.
  window_.lckAc = 1;
  Press("cmdLock", folder_, {DialogAnswer::NotBuilt("frmPassword: the layout has no button cmdOK")});
  EXPECT_EQ(view_.calls().back(), "main: Message frmPassword: the layout has no button cmdOK");
  EXPECT_EQ(
      view_.MessageTexts(),
      (std::vector<MessageText>{Selmor("frmPassword: the layout has no button cmdOK", MessageBoxIcon::kCritical)}));
  EXPECT_EQ(window_.lckAc, 0);
  // Only notes.txt remains, so nothing was written when the dialog was not run.
  EXPECT_EQ(CaptureFolder(folder_).entries.size(), 1u);
}

TEST_F(FrmMainPresenter, AFailedLockIsShownOverTheMainWindowWithoutSuccess) {
  // The folder's files are wrapped so that writing the lock file fails with kNoSpace, while every
  // other operation goes through to the held folder.
  const FilesOfFolder faulty = [](const platform::HeldFolder& held) {
    auto files = std::make_unique<testing::FaultyFileSystem>(std::make_unique<HeldFolderFiles>(held));
    files->FailMatching(testing::Operation::kWriteFile, std::string(kLockFileName), testing::kNoSpace);
    return files;
  };
  RecordingView view;
  // Uses its own view and window so that the faulty file factory takes the place of the fixture's
  // window.
  frmMain window(view, files_, faulty);
  const FolderState before = CaptureFolder(folder_);
  view.AnswerFolders({folder_});
  view.AnswerDialogs({Lock("secret", "secret")});
  view.Click("cmdLock");
  EXPECT_EQ(window.lckAc, 0);
  ASSERT_EQ(view.messages().size(), 1u);
  const test_support::Shown& shown = view.messages().front();
  EXPECT_EQ(shown.over, "main");
  EXPECT_EQ(shown.message.icon, MessageBoxIcon::kCritical);
  EXPECT_TRUE(shown.message.text.starts_with("Could not lock " + folder_)) << shown.message.text;
  // The failure is reported over the main window with the folder's path and a note that the folder
  // was left as it was. The folder's state confirms this on the next line.
  EXPECT_NE(shown.message.text.find("left as it was"), std::string::npos) << shown.message.text;
  EXPECT_EQ(CaptureFolder(folder_), before);
}

#ifndef _WIN32
// While the password is asked, another user who may rename entries beside the
// folder moves it aside and puts a link to their own folder, or that folder
// itself, in its place: OK is refused over the main window and nothing is
// written there. (Windows refuses the move while the folder is held.)
TEST_F(FrmMainPresenter, AFolderSwappedDuringThePasswordDialogIsRefusedAndNothingIsWrittenThere) {
  namespace fs = std::filesystem;
  const std::string moved = folder_ + ".moved";
  // Runs twice: once with a symbolic link to the other folder in the chosen folder's place, once
  // with the other folder itself renamed into it.
  for (const bool link : {true, false}) {
    const std::string other = dir_.Child(link ? "attacker" : "other");
    fs::create_directories(other);
    ostrel_test::PutFile(other + "/bait.txt", "theirs");
    const FolderState theirs = CaptureFolder(other), ours = CaptureFolder(folder_);
    // The swap happens inside the dialog script, after the folder has been chosen and held and
    // before OK is pressed.
    Press("cmdLock", folder_, {{[&](RecordingView& dialog) {
            fs::rename(folder_, moved);
            if (link) {
              fs::create_directory_symlink(other, folder_);
            } else {
              fs::rename(other, folder_);
            }
            Lock("pass word", "pass word").script(dialog);
          }}});
    EXPECT_EQ(window_.lckAc, 0) << link;
    EXPECT_EQ(view_.messages().back().over, "main") << link;
    EXPECT_EQ(view_.MessageTexts(),
              (std::vector<MessageText>{
                  Selmor(folder_ + " is no longer the folder you chose: it was moved, deleted or replaced meanwhile.\n"
                                   "Nothing was changed; choose the folder again.",
                         MessageBoxIcon::kWarning)}))
        << link;
    // The folder now at the chosen path, or the link's target, is byte for byte as it was.
    EXPECT_EQ(CaptureFolder(link ? other : folder_), theirs) << link;
    // The original folder, moved aside, is also left unchanged.
    EXPECT_EQ(CaptureFolder(moved), ours) << link;
    // Put back for the next row.
    if (link) {
      // Removes the link; the rename row instead moves the other folder back to its own name.
      fs::remove(folder_);
    } else {
      fs::rename(folder_, other);
    }
    // Puts the original folder back so the next row chooses it again.
    fs::rename(moved, folder_);
  }
}

// Elsewhere than on Windows a name may end in spaces: "twin " is another
// folder than "twin", and the one chosen is the one locked.
TEST_F(FrmMainPresenter, AFolderNameEndingInSpacesIsUsedAsChosen) {
  // Both folders exist side by side, and only the one whose name ends in a space is chosen.
  const std::string twin = dir_.Child("twin"), twin_space = twin + " ";
  for (const std::string& folder : {twin, twin_space}) std::filesystem::create_directories(folder);
  Press("cmdLock", twin_space, {Lock("pass word", "pass word")});
  EXPECT_EQ(view_.MessageTexts(),
            (std::vector<MessageText>{Selmor(twin_space + " has been locked.", MessageBoxIcon::kInformation)}));
  // Locking adds entries only to the folder with the trailing space, while "twin" stays empty.
  EXPECT_EQ(CaptureFolder(twin_space).entries.size(), 2u);
  EXPECT_TRUE(CaptureFolder(twin).entries.empty());
}
#endif

}  // namespace
}  // namespace folder_lock
