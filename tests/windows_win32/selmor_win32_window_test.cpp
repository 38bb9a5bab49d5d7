// selmor's Win32 windows on temporary folders under Wine, driven by window
// messages through the real dialogs.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "folder_lock/lock_files.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/win32/frm_main.h"
#include "folder_lock/win32/frm_password.h"
#include "folder_lock/win32/frm_unlock.h"
#include "forms/win32/control_windows.h"
#include "forms/win32/folder_browser.h"
#include "forms/win32/message_box.h"
#include "platform/utf16_text.h"
#include "tests/support/temp_folder.h"
#include "support/win32_seams.h"

namespace folder_lock {
namespace {

using forms::MessageText;
using platform::MessageBoxIcon;
using test_support::Click;
using test_support::DialogScripts;
using test_support::FolderAnswers;
using test_support::MessageRecorder;
using test_support::Type;

MessageText Selmor(const std::string& text, MessageBoxIcon icon) { return {text, "Selmor", icon}; }

DWORD Attributes(const std::string& path) { return GetFileAttributesW(platform::Widen(path).c_str()); }

RECT PlaceIn(HWND parent, HWND child) {
  RECT place;
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

::testing::AssertionResult Placed(HWND parent, HWND child, RECT expected) {
  const RECT place = PlaceIn(parent, child);
  if (EqualRect(&place, &expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at " << place.left << "," << place.top << " " << place.right - place.left
                                       << "x" << place.bottom - place.top;
}

SIZE ClientSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

wchar_t PasswordChar(HWND box) { return static_cast<wchar_t>(SendMessageW(box, EM_GETPASSWORDCHAR, 0, 0)); }

DialogScripts::Script Lock(const std::string& password, const std::string& confirmation) {
  return [=](forms::FormWindow& window) {
    HWND ok = window.Control("cmdOK");
    Type(window.Control("txtpwd"), password);
    Type(window.Control("txtRePwd"), confirmation);
    Click(ok);
  };
}

DialogScripts::Script Unlock(const std::string& password) {
  return [=](forms::FormWindow& window) {
    Type(window.Control("txtPassword"), password);
    Click(window.Control("cmdOK"));
  };
}

class SelmorWin32Window : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = dir_.Child("My Folder");
    ASSERT_TRUE(CreateDirectoryW(platform::Widen(folder_).c_str(), nullptr));
    ostrel_test::PutFile(folder_ + "\\notes.txt", "keep me");
    ASSERT_EQ(window_.LoadError(), "");
    window_.Show();
  }

  ostrel_test::TempFolder dir_;
  std::string folder_;
  frmMain window_;
  MessageRecorder messages_;
};

TEST_F(SelmorWin32Window, MainWindowOpensAsItsLayoutSays) {
  HWND hwnd = window_.hwnd();
  EXPECT_EQ(forms::ControlText(hwnd), "Ostrel Selmor");
  const SIZE client = ClientSize(hwnd);
  EXPECT_EQ(client.cx, 299);
  EXPECT_EQ(client.cy, 74);
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  // centred on the work area
  RECT frame, area;
  GetWindowRect(hwnd, &frame);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  EXPECT_LE(std::abs((frame.left + frame.right) - (area.left + area.right)), 1);
  EXPECT_LE(std::abs((frame.top + frame.bottom) - (area.top + area.bottom)), 1);
  EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_EQ(test_support::WindowBackColour(hwnd), RGB(255, 255, 192));

  EXPECT_FALSE(IsWindowVisible(window_.txtFolder()));
  EXPECT_TRUE(Placed(hwnd, window_.cmdUnlock(), {152, 16, 289, 57}));
  EXPECT_TRUE(Placed(hwnd, window_.cmdLock(), {8, 16, 145, 57}));
  EXPECT_EQ(GetFocus(), window_.cmdUnlock());
}

TEST_F(SelmorWin32Window, TheIconHoldsThePicturesTheLayoutNames) {
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC group = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_NE(group, nullptr);
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
  const WORD count = *reinterpret_cast<const WORD*>(bytes + 4);
  std::vector<int> sizes;
  for (WORD i = 0; i < count; ++i) sizes.push_back(bytes[6 + 14 * i]);  // each entry's width
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<int>{24, 32, 48}));
}

TEST_F(SelmorWin32Window, PasswordDialogOpensAsItsLayoutSaysAndMasksWithPlus) {
  window_.lckAc = 1;
  frmPassword dialog(window_);
  ASSERT_EQ(dialog.LoadError(), "");
  EXPECT_EQ(window_.lckAc, 0);
  dialog.window().Show();
  HWND hwnd = dialog.window().hwnd();
  EXPECT_EQ(forms::ControlText(hwnd), "Password");
  const SIZE client = ClientSize(hwnd);
  EXPECT_EQ(client.cx, 315);
  EXPECT_EQ(client.cy, 103);
  EXPECT_FALSE(GetWindowLongW(hwnd, GWL_STYLE) & WS_SYSMENU);  // no close button
  EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), window_.hwnd());  // owned: not in the taskbar
  EXPECT_TRUE(Placed(hwnd, dialog.txtpwd(), {104, 9, 295, 32}));
  EXPECT_TRUE(Placed(hwnd, dialog.txtRePwd(), {104, 35, 295, 58}));
  EXPECT_TRUE(Placed(hwnd, dialog.cmdOK(), {128, 72, 209, 97}));
  EXPECT_EQ(GetFocus(), dialog.txtpwd());
  // the labels and the check box stand on their stored white
  EXPECT_EQ(test_support::ControlBackColour(hwnd, dialog.Check1(), WM_CTLCOLORSTATIC), RGB(255, 255, 255));
  EXPECT_EQ(test_support::ControlBackColour(hwnd, dialog.window().Control("lblLabels(1)"), WM_CTLCOLORSTATIC),
            RGB(255, 255, 255));

  EXPECT_EQ(PasswordChar(dialog.txtpwd()), L'+');
  Click(dialog.Check1());
  EXPECT_EQ(SendMessageW(dialog.Check1(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(PasswordChar(dialog.txtpwd()), 0);
  EXPECT_EQ(PasswordChar(dialog.txtRePwd()), 0);
  Click(dialog.Check1());
  EXPECT_EQ(PasswordChar(dialog.txtpwd()), L'+');
  EXPECT_EQ(PasswordChar(dialog.txtRePwd()), L'+');

  // the labels' access keys move the focus to the box after each
  test_support::PressAltKey(GetFocus(), L'c');
  EXPECT_EQ(GetFocus(), dialog.txtRePwd());
  test_support::PressAltKey(GetFocus(), L'p');
  EXPECT_EQ(GetFocus(), dialog.txtpwd());
}

// Which folders are refused is the rules'; here, that each button asks the
// browser, tells a refusal and opens no dialog.
TEST_F(SelmorWin32Window, ARefusedFolderIsToldAndOpensNoDialog) {
  const std::string plain = dir_.Child("plain");
  ASSERT_TRUE(CreateDirectoryW(platform::Widen(plain).c_str(), nullptr));
  const struct {
    bool lock;
    std::optional<std::string> chosen;
    std::vector<MessageText> expected;
  } cases[] = {
      {true, std::nullopt, {}},
      {false, std::nullopt, {}},
      {true, "C:\\", {Selmor("Cannot lock this folder [C:\\]", MessageBoxIcon::kCritical)}},
      {false, "C:\\", {Selmor("Cannot unlock this folder [C:\\]", MessageBoxIcon::kCritical)}},
      {false,
       plain,
       {Selmor("The folder does not locked. Select other folder which locked by this program..",
               MessageBoxIcon::kInformation)}},
  };
  for (const auto& c : cases) {
    MessageRecorder messages;
    FolderAnswers answers({c.chosen});
    DialogScripts dialogs({});
    Click(c.lock ? window_.cmdLock() : window_.cmdUnlock());
    EXPECT_EQ(answers.titles(), (std::vector<std::string>{c.lock ? "Lock the Folder" : "Unlock the Folder"}));
    EXPECT_EQ(messages.messages(), c.expected) << c.chosen.value_or("(cancelled)");
    EXPECT_TRUE(dialogs.shown().empty());
  }
}

TEST_F(SelmorWin32Window, LockAndUnlockThroughTheDialogs) {
  {
    // the browser's spaces around the path are not part of it
    FolderAnswers answers({"  " + folder_ + " "});
    DialogScripts dialogs({Lock("pass word", "pass word")});
    Click(window_.cmdLock());
    EXPECT_EQ(dialogs.shown(), (std::vector<std::string>{"Password"}));
    EXPECT_EQ(dialogs.left_open(), 0);
    EXPECT_EQ(dialogs.owner_enabled(), 0);
  }
  EXPECT_TRUE(IsWindowEnabled(window_.hwnd()));
  EXPECT_EQ(window_.lckAc, 1);
  EXPECT_EQ(forms::ControlText(window_.txtFolder()), folder_);
  EXPECT_EQ(messages_.messages(),
            (std::vector<MessageText>{Selmor(folder_ + " has been locked.", MessageBoxIcon::kInformation)}));
  const std::string lock_file = ostrel_test::FileBytes(folder_ + "\\kclck.ini");
  EXPECT_EQ(lock_file, *EncodePassword(kPasswordKey, "pass word") + "\r\n");
  EXPECT_TRUE(Attributes(folder_) & FILE_ATTRIBUTE_SYSTEM);
  EXPECT_EQ(Attributes(folder_ + "\\Desktop.ini") & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));

  {
    FolderAnswers answers({folder_, folder_});
    // locking it again is refused; a wrong password keeps the dialog open
    DialogScripts dialogs({[](forms::FormWindow& dialog) {
      Unlock("wrong one")(dialog);
      EXPECT_FALSE(dialog.closed());
      EXPECT_EQ(forms::ControlText(dialog.Control("txtPassword")), "wrong one");
      Unlock("pass word")(dialog);
    }});
    Click(window_.cmdLock());
    Click(window_.cmdUnlock());
    EXPECT_EQ(dialogs.shown(), (std::vector<std::string>{"Unlock"}));
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  EXPECT_EQ(window_.lckAc, 1);
  EXPECT_EQ(messages_.messages(),
            (std::vector<MessageText>{
                Selmor(folder_ + " has been locked.", MessageBoxIcon::kInformation),
                Selmor("This folder already locked. Select other folder that unlock.", MessageBoxIcon::kInformation),
                Selmor("Invalid password try again.", MessageBoxIcon::kCritical),
                Selmor(folder_ + " has been unlocked.", MessageBoxIcon::kInformation)}));
  EXPECT_EQ(Attributes(folder_ + "\\kclck.ini"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Attributes(folder_ + "\\Desktop.ini"), INVALID_FILE_ATTRIBUTES);
  EXPECT_FALSE(Attributes(folder_) & FILE_ATTRIBUTE_SYSTEM);
  EXPECT_EQ(ostrel_test::FileBytes(folder_ + "\\notes.txt"), "keep me");
}

TEST_F(SelmorWin32Window, RefusedPasswordsKeepTheDialogOpenThenCancelEndsSilently) {
  FolderAnswers answers({folder_});
  DialogScripts dialogs({[](forms::FormWindow& dialog) {
    Lock("abcde", "abcde")(dialog);
    Lock("Secret", "secret")(dialog);
    EXPECT_FALSE(dialog.closed());
    Click(dialog.Control("cmdCancel"));
  }});
  Click(window_.cmdLock());
  EXPECT_EQ(dialogs.left_open(), 0);
  EXPECT_EQ(window_.lckAc, 0);
  EXPECT_EQ(
      messages_.messages(),
      (std::vector<MessageText>{Selmor("Password length 6 character at least, try again..", MessageBoxIcon::kWarning),
                                Selmor("Confirm password not correct, pz try again...", MessageBoxIcon::kWarning)}));
  EXPECT_EQ(Attributes(folder_ + "\\kclck.ini"), INVALID_FILE_ATTRIBUTES);
}

HWND pressed_box = nullptr;

// Presses OK on selmor's message box once it is up.
void CALLBACK PressOk(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = FindWindowW(L"#32770", L"Selmor");
  if (!box) return;
  pressed_box = box;
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// The one box the seam does not answer: a real MessageBoxW, closed by a
// timer of this thread that presses its OK button.
TEST_F(SelmorWin32Window, ARealMessageBoxShowsModallyAndCloses) {
  pressed_box = nullptr;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, PressOk);
  forms::SetMessageHandler(nullptr);
  forms::ShowMessage(window_.hwnd(), Selmor("Invalid password try again.", MessageBoxIcon::kCritical));
  KillTimer(nullptr, timer);
  ASSERT_NE(pressed_box, nullptr);
  EXPECT_FALSE(IsWindow(pressed_box));
}

std::wstring folder_to_choose;
HWND browser_seen = nullptr;
HWND browser_answered = nullptr;
int selection_tries = 0;

BOOL CALLBACK FindShownDialog(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The name of the item selected in the browser's folder tree.
std::wstring SelectedTreeItem(HWND browser) {
  HWND tree = FindWindowExW(browser, nullptr, WC_TREEVIEWW, nullptr);
  if (!tree) return {};
  TVITEMW item{};
  item.mask = TVIF_TEXT;
  item.hItem = TreeView_GetSelection(tree);
  wchar_t text[MAX_PATH] = {};
  item.pszText = text;
  item.cchTextMax = MAX_PATH;
  if (!item.hItem || !TreeView_GetItem(tree, &item)) return {};
  return text;
}

// Chooses `folder_to_choose` in the shell's folder browser once it is up, or
// cancels it when that is empty. A browser still filling its tree (a new Wine
// prefix looks at every drive first) may not take the selection at once: it
// is asked again at each tick until the tree shows the folder, for 5 s at most.
void CALLBACK ChooseInBrowser(HWND, UINT, UINT_PTR, DWORD) {
  HWND browser = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShownDialog, reinterpret_cast<LPARAM>(&browser));
  if (!browser || browser == browser_answered) return;
  browser_seen = browser;
  if (folder_to_choose.empty()) {
    browser_answered = browser;
    PostMessageW(browser, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder_to_choose.c_str()));
  const std::wstring leaf = folder_to_choose.substr(folder_to_choose.find_last_of(L'\\') + 1);
  if (SelectedTreeItem(browser) != leaf && ++selection_tries < 50) return;
  browser_answered = browser;
  PostMessageW(browser, WM_COMMAND, IDOK, 0);
}

// The shell's own browser, not the seam: it gives the chosen folder's path, or
// nothing when cancelled.
TEST_F(SelmorWin32Window, TheShellsFolderBrowserGivesTheChosenFolder) {
  for (const std::string& chosen : {folder_, std::string()}) {
    folder_to_choose = platform::Widen(chosen);
    browser_seen = nullptr;
    browser_answered = nullptr;
    selection_tries = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, ChooseInBrowser);
    const std::optional<std::string> path = forms::BrowseForFolder(window_.hwnd(), "Lock the Folder");
    KillTimer(nullptr, timer);
    EXPECT_NE(browser_seen, nullptr);
    if (chosen.empty()) {
      EXPECT_EQ(path, std::nullopt);
    } else {
      EXPECT_EQ(path, chosen);
    }
  }
}

}  // namespace
}  // namespace folder_lock
