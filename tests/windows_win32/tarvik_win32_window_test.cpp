// tarvik's Win32 window on a temporary hosts file under Wine, driven by
// window messages: it is built as its layout says, its events reach the
// presenter, and what the presenter tells reaches the screen. What the
// handlers decide is tested on the presenter (tests/site_filter/form1_test.cpp).
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forms/win32/control_windows.h"
#include "forms/win32/window_form_view.h"
#include "site_filter/default_names.h"
#include "site_filter/form1.h"
#include "site_filter/hosts_writer.h"
#include "tests/support/temp_folder.h"
#include "support/win32_seams.h"
#include "tests/site_filter/support/write_gate.h"
#include "site_filter/list_editor.h"
#include "styled_button/win32/kova_button_window.h"

namespace site_filter {
namespace {

using forms::MessageText;
using platform::MessageBoxIcon;
using test_support::Click;
using test_support::PumpMessagesUntil;
using test_support::Type;

const std::string kEnd(kHostsLineEnd);
const std::string kLocal = "127.0.0.1 localhost" + kEnd;

std::vector<std::string> Defaults() { return {kDefaultNames.begin(), kDefaultNames.end()}; }

// The block as the file must hold it, spelt out here rather than taken from the writer.
std::string Block(const std::vector<std::string>& names) {
  std::string block = "# BEGIN Ostrel Tarvik" + kEnd;
  for (const std::string& name : names) block += "127.0.0.1       " + name + kEnd;
  return block + "# END Ostrel Tarvik" + kEnd;
}

LOGFONTW FontOf(HWND control) {
  LOGFONTW font = {};
  GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font;
}

// Whether the window thread ran the timer NoteTimer was set for.
bool timer_ran = false;
void CALLBACK NoteTimer(HWND, UINT, UINT_PTR, DWORD) { timer_ran = true; }

// The pixels a button's face was last painted with.
std::vector<std::uint32_t> FaceOf(HWND button) {
  const styled_button::RasterSurface& surface =
      styled_button::KovaButtonWindow::FromHandle(button)->control().Surface();
  const std::uint32_t* bits = surface.Bits();
  return {bits, bits + static_cast<std::size_t>(surface.PixelWidth()) * surface.PixelHeight()};
}

class TarvikWin32Window : public ::testing::Test {
 protected:
  void SetUp() override {
    ostrel_test::PutFile(hosts_, kLocal);
    forms::Loaded<forms::WindowFormView> loaded = forms::WindowFormView::Load(L"Form1", nullptr, Form1::kControls);
    ASSERT_EQ(loaded.error, "");
    view_ = std::move(loaded.view);
    window_ = std::make_unique<Form1>(*view_, hosts_, gate_.Writer(hosts_));
    window_->Open();
    ASSERT_TRUE(PumpMessagesUntil([this] { return view_->ListCount("List1") > 0; }));
    ASSERT_TRUE(Written());
  }
  // A write still held would keep the window from going.
  void TearDown() override { gate_.Open(); }

  // Runs the window's messages until no write is pending: the buttons that
  // change the list are enabled again.
  bool Written() {
    return PumpMessagesUntil(
        [this] { return IsWindowEnabled(Control("Command2")) && IsWindowEnabled(Control("Command3")); });
  }

  std::vector<std::string> Shown() {
    std::vector<std::string> items;
    for (int i = 0; i < view_->ListCount("List1"); ++i) items.push_back(view_->ListItem("List1", i));
    return items;
  }

  std::string Hosts() const { return ostrel_test::FileBytes(hosts_); }
  HWND Control(const char* key) const { return view_->Control(key); }

  ostrel_test::TempFolder dir_;
  std::string hosts_ = dir_.Child("hosts");
  site_filter_test::WriteGate gate_;
  test_support::MessageRecorder messages_;
  std::unique_ptr<forms::WindowFormView> view_;
  std::unique_ptr<Form1> window_;
};

TEST_F(TarvikWin32Window, OpensAsItsLayoutSays) {
  HWND hwnd = view_->hwnd();
  EXPECT_EQ(forms::ControlText(hwnd), "Ostrel - Tarvik");
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 465);
  EXPECT_EQ(client.bottom, 306);
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0), 0);  // the caption's
  EXPECT_EQ(test_support::WindowBackColor(hwnd), RGB(255, 128, 0));
  EXPECT_EQ(test_support::ControlBackColor(hwnd, Control("List1"), WM_CTLCOLORLISTBOX), RGB(255, 255, 255));

  const LOGFONTW font = FontOf(Control("Text1"));
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_EQ(font.lfHeight, -12);  // 9 points
  EXPECT_STREQ(font.lfFaceName, L"Calibri");
  EXPECT_EQ(forms::ControlText(Control("Text1")), "www.situsanda.com");
  EXPECT_EQ(GetFocus(), Control("Text1"));
  EXPECT_EQ(GetNextDlgTabItem(hwnd, Control("Text1"), FALSE), Control("List1"));

  EXPECT_EQ(Shown(), Defaults());
  EXPECT_EQ(Hosts(), kLocal + Block(Defaults()));
  EXPECT_TRUE(messages_.messages().empty());
}

// What a screen reader names the text box and the list: the layout's names, in the
// window's language; the text box's value stays what was typed.
TEST_F(TarvikWin32Window, TheTextBoxAndListAreNamedForScreenReaders) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const auto name_of = [](HWND control) {
    IAccessible* object = nullptr;
    std::wstring name;
    if (SUCCEEDED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&object)))) {
      VARIANT self;
      VariantInit(&self);
      self.vt = VT_I4;
      self.lVal = CHILDID_SELF;
      BSTR text = nullptr;
      if (object->get_accName(self, &text) == S_OK) name.assign(text, SysStringLen(text));
      SysFreeString(text);
      object->Release();
    }
    return name;
  };
  EXPECT_EQ(name_of(Control("Text1")), L"Nama situs yang akan diblokir");
  EXPECT_EQ(name_of(Control("List1")), L"Daftar situs yang diblokir");
  EXPECT_EQ(forms::ControlText(Control("Text1")), "www.situsanda.com");
  CoUninitialize();
}

// Typed characters and clicks on the buttons and the list reach the presenter;
// its list, text and message reach the controls and the message box's seam.
TEST_F(TarvikWin32Window, EventsReachThePresenterAndItsAnswersTheScreen) {
  Type(Control("Text1"), "ads.example.com");
  Click(Control("Command2"));
  ASSERT_TRUE(Written());
  EXPECT_EQ(Shown().back(), "ads.example.com");
  EXPECT_EQ(Hosts(), kLocal + Block([] {
                       auto names = Defaults();
                       names.push_back("ads.example.com");
                       return names;
                     }()));

  SendMessageW(Control("List1"), LB_SETCURSEL, 0, 0);
  Click(Control("Command3"));
  ASSERT_TRUE(Written());
  EXPECT_EQ(Shown().size(), kDefaultNames.size());
  EXPECT_EQ(Shown().front(), kDefaultNames[1]);
  EXPECT_EQ(SendMessageW(Control("List1"), LB_GETCURSEL, 0, 0), LB_ERR);

  Click(Control("kovabutton2"));
  EXPECT_EQ(forms::ControlText(Control("Text1")), "");
  EXPECT_TRUE(messages_.messages().empty());

  Click(Control("Command3"));  // nothing selected
  EXPECT_EQ(messages_.messages(), (std::vector<MessageText>{{"Silahkan Pilih Web yang Akan Di Hapus",
                                                             "Ostrel Utilities", MessageBoxIcon::kCritical}}));
  EXPECT_EQ(messages_.owners(), (std::vector<HWND>{view_->hwnd()}));
}

// Enter in the text box, through the window thread's loop, reaches the
// presenter, which adds the name.
TEST_F(TarvikWin32Window, EnterInTheTextBoxAddsTheName) {
  Type(Control("Text1"), "keys.example");
  test_support::PressKey(Control("Text1"), VK_RETURN);
  ASSERT_TRUE(Written());
  EXPECT_EQ(Shown().back(), "keys.example");
  EXPECT_EQ(Hosts(), kLocal + Block([] {
                       auto names = Defaults();
                       names.push_back("keys.example");
                       return names;
                     }()));
  EXPECT_TRUE(messages_.messages().empty());
}

// While a write waits (for the password, here for the gate) on its own
// thread, the window thread goes on: the window repaints, a timer runs, the
// clear button answers; the buttons that change the list are disabled, the
// focus leaves them for a control that takes it, and Enter adds nothing.
// Let go, the write reaches the list and the buttons come back.
TEST_F(TarvikWin32Window, TheWindowAnswersWhileAWriteWaits) {
  const std::vector<std::uint32_t> enabled_face = FaceOf(Control("Command3"));
  gate_.Shut();
  Type(Control("Text1"), "held.example");
  SetFocus(Control("Command2"));
  Click(Control("Command2"));
  ASSERT_TRUE(PumpMessagesUntil([this] { return gate_.entered() == 2; }));
  EXPECT_FALSE(IsWindowEnabled(Control("Command2")));
  EXPECT_FALSE(IsWindowEnabled(Control("Command3")));
  EXPECT_NE(FaceOf(Control("Command3")), enabled_face);
  EXPECT_TRUE(IsWindowEnabled(Control("Text1")));
  ASSERT_NE(GetFocus(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(GetFocus()));

  InvalidateRect(view_->hwnd(), nullptr, TRUE);
  timer_ran = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 1, NoteTimer);
  EXPECT_TRUE(PumpMessagesUntil([this] { return timer_ran && !GetUpdateRect(view_->hwnd(), nullptr, FALSE); }));
  KillTimer(nullptr, timer);
  Click(Control("kovabutton2"));
  EXPECT_EQ(forms::ControlText(Control("Text1")), "");
  Type(Control("Text1"), "second.example");
  test_support::PressKey(Control("Text1"), VK_RETURN);
  Click(Control("Command2"));
  test_support::PumpMessages();
  EXPECT_EQ(Shown(), Defaults());

  gate_.Open();
  ASSERT_TRUE(Written());
  auto expected = Defaults();
  expected.push_back("held.example");
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(Hosts(), kLocal + Block(expected));
  EXPECT_EQ(gate_.entered(), 2);
  EXPECT_TRUE(messages_.messages().empty());
}

// WM_CLOSE (the close button, Alt+F4) while a write waits waits for it: the
// window stays up, then closes once the write has ended, its name in the file.
TEST_F(TarvikWin32Window, ClosingWaitsForTheWriteInFlight) {
  gate_.Shut();
  Type(Control("Text1"), "last.example");
  test_support::PressKey(Control("Text1"), VK_RETURN);
  ASSERT_TRUE(PumpMessagesUntil([this] { return gate_.entered() == 2; }));
  SendMessageW(view_->hwnd(), WM_CLOSE, 0, 0);
  test_support::PumpMessages();
  EXPECT_TRUE(IsWindowVisible(view_->hwnd()));

  gate_.Open();
  EXPECT_TRUE(PumpMessagesUntil([this] { return !IsWindowVisible(view_->hwnd()); }));
  auto expected = Defaults();
  expected.push_back("last.example");
  EXPECT_EQ(Hosts(), kLocal + Block(expected));
}

// Notes each WM_PAINT of a window, by its name, in order.
struct PaintNote {
  std::vector<std::string>* log;
  std::string name;
};

LRESULT CALLBACK NotePaint(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
  if (message == WM_PAINT) {
    const auto* note = reinterpret_cast<const PaintNote*>(data);
    note->log->push_back(note->name);
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

std::ptrdiff_t FirstOf(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) - log.begin();
}

// The start fill waits for the window and its controls to be on the screen,
// and runs once however often the window is painted.
TEST(TarvikWin32FirstPaint, TheStartWorkRunsOnceAfterTheWindowAndItsControlsArePainted) {
  std::vector<std::string> log;
  std::vector<PaintNote> notes = {{&log, "window"}, {&log, "list"}, {&log, "button"}};
  forms::Loaded<forms::WindowFormView> loaded = forms::WindowFormView::Load(L"Form1", nullptr, Form1::kControls);
  ASSERT_EQ(loaded.error, "");
  forms::WindowFormView& view = *loaded.view;
  const HWND watched[] = {view.hwnd(), view.Control("List1"), view.Control("Command2")};
  for (std::size_t i = 0; i < notes.size(); ++i)
    SetWindowSubclass(watched[i], NotePaint, 1, reinterpret_cast<DWORD_PTR>(&notes[i]));

  view.Show([&] { log.push_back("shown"); });
  EXPECT_EQ(FirstOf(log, "shown"), std::ssize(log));  // not yet
  ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return FirstOf(log, "shown") < std::ssize(log); }));
  const std::ptrdiff_t shown = FirstOf(log, "shown");
  EXPECT_LT(FirstOf(log, "window"), shown);
  EXPECT_LT(FirstOf(log, "list"), shown);
  EXPECT_LT(FirstOf(log, "button"), shown);

  const auto window_paints = std::count(log.begin(), log.end(), "window");
  RedrawWindow(view.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  test_support::PumpMessages();
  EXPECT_GT(std::count(log.begin(), log.end(), "window"), window_paints);
  EXPECT_EQ(std::count(log.begin(), log.end(), "shown"), 1);
  for (HWND window : watched) RemoveWindowSubclass(window, NotePaint, 1);
}

}  // namespace
}  // namespace site_filter
