// selmor's Win32 windows on temporary folders under Wine, driven by window
// messages through the real dialogs: each is built as its layout says, its
// events reach the presenters, and what they tell reaches the screen. What
// the handlers decide is tested on the presenters
// (tests/folder_lock/frm_main_test.cpp).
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
#include "folder_lock/frm_main.h"
#include "folder_lock/frm_password.h"
#include "folder_lock/real_file_system.h"
#include "forms/win32/control_windows.h"
#include "forms/win32/folder_browser.h"
#include "forms/win32/message_box.h"
#include "forms/win32/window_form_view.h"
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
    forms::Loaded<forms::WindowFormView> loaded = forms::WindowFormView::Load(L"frmMain", nullptr, frmMain::kControls);
    ASSERT_EQ(loaded.error, "");
    view_ = std::move(loaded.view);
    window_ = std::make_unique<frmMain>(*view_, files_);
    window_->Open();
  }

  HWND Control(const char* key) const { return view_->Control(key); }

  ostrel_test::TempFolder dir_;
  std::string folder_;
  RealFileSystem files_;
  MessageRecorder messages_;
  std::unique_ptr<forms::WindowFormView> view_;
  std::unique_ptr<frmMain> window_;
};

TEST_F(SelmorWin32Window, MainWindowOpensAsItsLayoutSays) {
  HWND hwnd = view_->hwnd();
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
  EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0), 0);  // the caption's
  EXPECT_EQ(test_support::WindowBackColor(hwnd), RGB(255, 255, 192));

  EXPECT_FALSE(IsWindowVisible(Control("txtFolder")));
  EXPECT_TRUE(Placed(hwnd, Control("cmdUnlock"), {152, 16, 289, 57}));
  EXPECT_TRUE(Placed(hwnd, Control("cmdLock"), {8, 16, 145, 57}));
  EXPECT_EQ(GetFocus(), Control("cmdUnlock"));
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

TEST_F(SelmorWin32Window, PasswordDialogOpensOverItsOwnerAsItsLayoutSaysAndMasksWithPlus) {
  // away from the centre, where the dialog would open on its own
  SetWindowPos(view_->hwnd(), nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  window_->lckAc = 1;
  forms::LoadedForm loaded = view_->LoadDialog("frmPassword", frmPassword::kControls);
  ASSERT_EQ(loaded.error, "");
  frmPassword presenter(*window_, *loaded.view);
  EXPECT_EQ(window_->lckAc, 0);
  auto& dialog = static_cast<forms::WindowFormView&>(*loaded.view);
  dialog.Show({});
  HWND hwnd = dialog.hwnd();
  HWND txtpwd = dialog.Control("txtpwd"), txtRePwd = dialog.Control("txtRePwd"), check = dialog.Control("Check1");
  EXPECT_EQ(forms::ControlText(hwnd), "Password");
  const SIZE client = ClientSize(hwnd);
  EXPECT_EQ(client.cx, 315);
  EXPECT_EQ(client.cy, 103);
  RECT frame, owner;
  GetWindowRect(hwnd, &frame);
  GetWindowRect(view_->hwnd(), &owner);
  EXPECT_LE(std::abs((frame.left + frame.right) - (owner.left + owner.right)), 1);
  EXPECT_LE(std::abs((frame.top + frame.bottom) - (owner.top + owner.bottom)), 1);
  EXPECT_FALSE(GetWindowLongW(hwnd, GWL_STYLE) & WS_SYSMENU);  // no close button
  EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), view_->hwnd());  // owned: not in the taskbar
  EXPECT_TRUE(Placed(hwnd, txtpwd, {104, 9, 295, 32}));
  EXPECT_TRUE(Placed(hwnd, txtRePwd, {104, 35, 295, 58}));
  EXPECT_TRUE(Placed(hwnd, dialog.Control("cmdOK"), {128, 72, 209, 97}));
  EXPECT_EQ(GetFocus(), txtpwd);
  // the labels and the check box stand on their stored white
  EXPECT_EQ(test_support::ControlBackColor(hwnd, check, WM_CTLCOLORSTATIC), RGB(255, 255, 255));
  EXPECT_EQ(test_support::ControlBackColor(hwnd, dialog.Control("lblLabels(1)"), WM_CTLCOLORSTATIC),
            RGB(255, 255, 255));

  // the check box's clicks reach the presenter, which shows both boxes in clear
  EXPECT_EQ(PasswordChar(txtpwd), L'+');
  Click(check);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(PasswordChar(txtpwd), 0);
  EXPECT_EQ(PasswordChar(txtRePwd), 0);
  Click(check);
  EXPECT_EQ(PasswordChar(txtpwd), L'+');
  EXPECT_EQ(PasswordChar(txtRePwd), L'+');

  // the labels' access keys move the focus to the box after each
  test_support::PressAltKey(GetFocus(), L'c');
  EXPECT_EQ(GetFocus(), txtRePwd);
  test_support::PressAltKey(GetFocus(), L'p');
  EXPECT_EQ(GetFocus(), txtpwd);
}

// The buttons, the browser, the real dialogs and their buttons carry a lock
// and an unlock through the presenters to the folder and back to the screen.
TEST_F(SelmorWin32Window, LockAndUnlockThroughTheDialogs) {
  {
    // the browser's spaces around the path are not part of it
    FolderAnswers answers({"  " + folder_ + " "});
    DialogScripts dialogs({Lock("pass word", "pass word")});
    Click(Control("cmdLock"));
    EXPECT_EQ(answers.titles(), (std::vector<std::string>{"Lock the Folder"}));
    EXPECT_EQ(dialogs.shown(), (std::vector<std::string>{"Password"}));
    EXPECT_EQ(dialogs.left_open(), 0);
    EXPECT_EQ(dialogs.owner_enabled(), 0);
  }
  EXPECT_TRUE(IsWindowEnabled(view_->hwnd()));
  EXPECT_EQ(forms::ControlText(Control("txtFolder")), folder_);
  const std::string lock_file = ostrel_test::FileBytes(folder_ + "\\kclck.ini");
  EXPECT_EQ(lock_file, *EncodePassword(kPasswordKey, "pass word") + "\r\n");
  EXPECT_TRUE(Attributes(folder_) & FILE_ATTRIBUTE_SYSTEM);
  EXPECT_EQ(Attributes(folder_ + "\\Desktop.ini") & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));

  {
    FolderAnswers answers({folder_});
    // a wrong password is told over the dialog, which stays open
    DialogScripts dialogs({[](forms::FormWindow& dialog) {
      Unlock("wrong one")(dialog);
      EXPECT_FALSE(dialog.closed());
      EXPECT_EQ(forms::ControlText(dialog.Control("txtPassword")), "wrong one");
      Unlock("pass word")(dialog);
    }});
    Click(Control("cmdUnlock"));
    EXPECT_EQ(dialogs.shown(), (std::vector<std::string>{"Unlock"}));
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  EXPECT_EQ(messages_.messages(),
            (std::vector<MessageText>{Selmor(folder_ + " has been locked.", MessageBoxIcon::kInformation),
                                      Selmor("Invalid password try again.", MessageBoxIcon::kCritical),
                                      Selmor(folder_ + " has been unlocked.", MessageBoxIcon::kInformation)}));
  EXPECT_EQ(messages_.owners()[0], view_->hwnd());
  EXPECT_NE(messages_.owners()[1], view_->hwnd());  // over the unlock dialog
  EXPECT_EQ(Attributes(folder_ + "\\kclck.ini"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Attributes(folder_ + "\\Desktop.ini"), INVALID_FILE_ATTRIBUTES);
  EXPECT_FALSE(Attributes(folder_) & FILE_ATTRIBUTE_SYSTEM);
  EXPECT_EQ(ostrel_test::FileBytes(folder_ + "\\notes.txt"), "keep me");
}

// The dialog reports Enter and Escape with the control that has the focus
// and does nothing of its own with them; a focused button keeps Enter as its
// own press.
TEST_F(SelmorWin32Window, TheDialogReportsEnterAndEscapeWithTheFocusedControl) {
  forms::LoadedForm loaded = view_->LoadDialog("frmPassword", frmPassword::kControls);
  ASSERT_EQ(loaded.error, "");
  auto& dialog = static_cast<forms::WindowFormView&>(*loaded.view);
  std::vector<std::pair<forms::WindowKey, std::string>> keys;
  dialog.OnKey([&](forms::WindowKey key, const std::string& focus) { keys.emplace_back(key, focus); });
  int ok_clicks = 0;
  dialog.OnClick("cmdOK", [&] { ++ok_clicks; });
  dialog.Show({});
  using test_support::PressKey;
  PressKey(dialog.Control("txtRePwd"), VK_RETURN);
  PressKey(dialog.Control("txtRePwd"), VK_ESCAPE);
  PressKey(dialog.Control("cmdOK"), VK_RETURN);
  PressKey(dialog.Control("cmdOK"), VK_ESCAPE);
  EXPECT_EQ(keys, (std::vector<std::pair<forms::WindowKey, std::string>>{{forms::WindowKey::kEnter, "txtRePwd"},
                                                                         {forms::WindowKey::kEscape, "txtRePwd"},
                                                                         {forms::WindowKey::kEscape, "cmdOK"}}));
  EXPECT_EQ(ok_clicks, 1);
  EXPECT_FALSE(dialog.window().closed());
}

// Enter in a password box locks and unlocks through the real dialogs.
TEST_F(SelmorWin32Window, EnterInThePasswordBoxesLocksAndUnlocks) {
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({[](forms::FormWindow& dialog) {
      Type(dialog.Control("txtpwd"), "pass word");
      Type(dialog.Control("txtRePwd"), "pass word");
      test_support::PressKey(dialog.Control("txtRePwd"), VK_RETURN);
    }});
    Click(Control("cmdLock"));
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  EXPECT_TRUE(Attributes(folder_) & FILE_ATTRIBUTE_SYSTEM);
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({[](forms::FormWindow& dialog) {
      Type(dialog.Control("txtPassword"), "pass word");
      test_support::PressKey(dialog.Control("txtPassword"), VK_RETURN);
    }});
    Click(Control("cmdUnlock"));
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  EXPECT_EQ(Attributes(folder_ + "\\kclck.ini"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(window_->lckAc, 1);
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
  forms::ShowMessage(view_->hwnd(), Selmor("Invalid password try again.", MessageBoxIcon::kCritical));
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
    const std::optional<std::string> path = forms::BrowseForFolder(view_->hwnd(), "Lock the Folder");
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
