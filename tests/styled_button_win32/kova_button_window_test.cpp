// The button hosted on Win32, driven through its real child window by messages:
// what the window shows, its shape, mouse, keys, focus, access keys and the hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "styled_button/control/message_hooks.h"
#include "styled_button/win32/face_bitmap.h"
#include "support/test_window.h"

namespace styled_button {
namespace {

// The ampersand in the caption marks the access key that the tests expect as 's'.
constexpr std::string_view kWarmButton = "buttonstyle=8\ncolorscheme=3\nbackcolor=0x00FFFFFF\ncaption=&Save\n";
// Style 2 takes a rounded window shape.
constexpr std::string_view kFramedButton = "buttonstyle=2\ncolorscheme=0\ncaption=Go\n";

// What the window shows, read back from its device context.
std::vector<std::uint32_t> Shown(HWND window, int width, int height) {
  // Copies what the window's device context holds into a memory bitmap, so pixels can be read as
  // 32-bit words.
  HDC dc = GetDC(window);
  HDC memory = CreateCompatibleDC(dc);
  // A top-down layout puts pixel (x, y) at word y * width + x, the same indexing the surface's
  // Bits use.
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  // GDI may batch the BitBlt, so it is flushed before the bits are read.
  GdiFlush();
  const auto* words = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> shown(words, words + static_cast<std::size_t>(width) * height);
  // The old bitmap goes back into the memory DC before this one is deleted, since a bitmap still
  // selected into a DC cannot be deleted.
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, dc);
  return shown;
}

// Counts the button's events through lambdas that capture this, so an Events must stay where it
// was built while the button can still raise events.
struct Events {
  explicit Events(KovaButtonWindow& button) {
    button.onClicked = [this] { ++clicks; };
    button.onMouseLeft = [this] { ++leaves; };
    button.control().events.MouseDown = [this](std::int16_t&, std::int16_t&, float&, float&) { ++downs; };
    button.control().events.MouseUp = [this](std::int16_t&, std::int16_t&, float&, float&) { ++ups; };
  }
  int clicks = 0;
  int leaves = 0;
  int downs = 0;
  int ups = 0;
};

TEST(KovaButtonWindow, ShowsTheControlsRasterInsideItsWindowShape) {
  for (std::string_view bag : {kWarmButton, kFramedButton}) {
    TestWindow window;
    KovaButtonWindow* button = window.AddButton(bag, "Command1");
    const RasterSurface& surface = button->control().Surface();
    // 97 x 25 is the size AddButton gives, so the loops below cover the whole surface.
    ASSERT_EQ(surface.Width(), 97);
    ASSERT_EQ(surface.Height(), 25);

    // SetWindowRgn got the control's region, pixel for pixel.
    const std::optional<WindowRegion>& shape = surface.AppliedWindowRegion();
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn returns ERROR when the window has no region, and the control must then have no
    // region applied either.
    const int kind = GetWindowRgn(button->hwnd(), region);
    ASSERT_EQ(kind != ERROR, shape.has_value()) << bag;
    int outside = 0;
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < 97; ++x) {
        // With no window region, every pixel counts as inside the window.
        const bool in_window = kind == ERROR || PtInRegion(region, x, y);
        EXPECT_EQ(in_window, surface.InWindowRegion(x, y)) << bag << " at " << x << "," << y;
        outside += in_window ? 0 : 1;
      }
    }
    DeleteObject(region);
    if (bag == kFramedButton) {
      EXPECT_GT(outside, 0) << "the rounded corners are cut away";
    }

    // The window shows the raster the control painted, wherever the window is.
    const std::vector<std::uint32_t> shown = Shown(button->hwnd(), 97, 25);
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < 97; ++x) {
        // Pixels outside the region are not shown by the window, so only those inside are
        // compared.
        if (!surface.InWindowRegion(x, y)) continue;
        // Only the low 24 color bits are compared, because the two sources may fill the top byte
        // differently.
        ASSERT_EQ(shown[static_cast<std::size_t>(y) * 97 + x] & 0xFFFFFF, surface.Bits()[y * 97 + x] & 0xFFFFFF)
            << bag << " at " << x << "," << y;
      }
    }
  }
}

// A press inside sets capture and focus and raises MouseDown. The release raises Click, then
// MouseUp, and drops capture.
TEST(KovaButtonWindow, AClickInsideRaisesClickWithCaptureAndFocusMeanwhile) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton(kWarmButton, "Command1");
  Events events(*button);
  HWND surface = button->hwnd();

  SendMessageW(surface, WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
  EXPECT_EQ(button->control().Record().PaintState, StateDown);
  EXPECT_EQ(GetCapture(), surface);
  EXPECT_EQ(GetFocus(), surface);
  EXPECT_EQ(events.downs, 1);
  SendMessageW(surface, WM_LBUTTONUP, 0, At(10, 10));
  EXPECT_EQ(events.clicks, 1);
  EXPECT_EQ(events.ups, 1);
  EXPECT_EQ(button->control().Record().PaintState, StateNormal);
  EXPECT_EQ(GetCapture(), nullptr);
}

// For a double click the system sends a second press as WM_LBUTTONDBLCLK, not WM_LBUTTONDOWN. The
// button must turn it into a MouseDown, a DblClick and a Click, with each Click raised before its
// MouseUp.
TEST(KovaButtonWindow, ADoubleClickAsTheSystemReportsItRaisesEveryEventInOrder) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton(kWarmButton, "Command1");
  std::vector<std::string> raised;
  KovaButtonEvents& events = button->control().events;
  events.MouseDown = [&](std::int16_t&, std::int16_t&, float&, float&) { raised.push_back("MouseDown"); };
  events.MouseUp = [&](std::int16_t&, std::int16_t&, float&, float&) { raised.push_back("MouseUp"); };
  button->onClicked = [&] { raised.push_back("Click"); };
  button->onDblClicked = [&] { raised.push_back("DblClick"); };
  for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
    // Presses report the left button held; releases report no button.
    const WPARAM held = message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
    SendMessageW(button->hwnd(), message, held, At(10, 10));
  }
  EXPECT_EQ(raised,
            (std::vector<std::string>{"MouseDown", "Click", "MouseUp", "MouseDown", "DblClick", "Click", "MouseUp"}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(KovaButtonWindow, ReleasesOnTheEdgeOrOutsideAndOtherButtonsGiveNoClick) {
  struct Case {
    UINT down;
    UINT up;
    WPARAM held;
    int x;
    int y;
    int clicks;
    int downs;
  };
  const Case cases[] = {
      {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 0, 10, 0, 1},    // x = 0 is not inside
      {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 97, 10, 0, 1},   // the scale width neither
      {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 200, -5, 0, 1},  // released outside, under capture
      {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, 10, 10, 0, 0},   // a right press changes nothing
  };
  for (const Case& c : cases) {
    TestWindow window;
    KovaButtonWindow* button = window.AddButton(kWarmButton, "Command1");
    Events events(*button);
    SendMessageW(button->hwnd(), c.down, c.held, At(10, 10));
    SendMessageW(button->hwnd(), c.up, 0, At(c.x, c.y));
    EXPECT_EQ(events.clicks, c.clicks) << c.x << "," << c.y;
    EXPECT_EQ(events.downs, c.downs) << c.x << "," << c.y;
    // Every release raises MouseUp, inside or outside, left or right.
    EXPECT_EQ(events.ups, 1) << "every release raises MouseUp";
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

TEST(KovaButtonWindow, KeysOnTheFocusedButton) {
  TestWindow window;
  KovaButtonWindow* first = window.AddButton(kWarmButton, "Command1", 20, 20);
  KovaButtonWindow* second = window.AddButton(kFramedButton, "Command2", 140, 20);
  Events events(*first);
  // Focus is set directly, and the control's record must follow it.
  SetFocus(first->hwnd());
  ASSERT_TRUE(first->control().Record().HasFocus);

  // Space presses the button and takes capture; the click waits for the key to come up.
  SendMessageW(first->hwnd(), WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(first->control().Record().PaintState, StateDown);
  EXPECT_EQ(GetCapture(), first->hwnd());
  SendMessageW(first->hwnd(), WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(events.clicks, 1) << "a released Space clicks";
  EXPECT_EQ(GetCapture(), nullptr);

  // Enter clicks on key down alone, with no key up.
  SendMessageW(first->hwnd(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(events.clicks, 2) << "Enter clicks";

  // Right moves the focus forwards once the key is handled, Left back again.
  SendMessageW(first->hwnd(), WM_KEYDOWN, VK_RIGHT, 0);
  // Right after the send, focus has not moved yet; it moves only once the queue is pumped.
  EXPECT_EQ(GetFocus(), first->hwnd());
  PumpMessages();
  EXPECT_EQ(GetFocus(), second->hwnd());
  EXPECT_FALSE(first->control().Record().HasFocus);
  SendMessageW(second->hwnd(), WM_KEYDOWN, VK_LEFT, 0);
  PumpMessages();
  EXPECT_EQ(GetFocus(), first->hwnd());
}

TEST(KovaButtonWindow, AccessKeysAndTheDefaultAndCancelButtons) {
  TestWindow window;
  KovaButtonWindow* save = window.AddButton(kWarmButton, "Command1", 20, 20);
  KovaButtonWindow* quit = window.AddButton(kFramedButton, "Command2", 140, 20);
  // The edit takes focus, so the keys below arrive from a control that is not a button.
  HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 20, 60, 100, 20, window.hwnd(),
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  Events save_events(*save);
  Events quit_events(*quit);
  save->setDefault(true);
  quit->setCancel(true);
  EXPECT_TRUE(save->control().Record().DefaultButton);
  EXPECT_EQ(save->accessKey(), L's');
  SetFocus(edit);

  // TranslateAccessKey is handed messages the way a message loop would see them. It returns true
  // when a button took the key, and false to let the message go on as usual. The uppercase 'S'
  // still matches the access key 's'.
  const MSG alt_s{edit, WM_SYSCHAR, 'S', 0, 0, {}};
  EXPECT_TRUE(KovaButtonWindow::TranslateAccessKey(alt_s));
  EXPECT_EQ(save_events.clicks, 1);
  const MSG alt_x{edit, WM_SYSCHAR, 'x', 0, 0, {}};
  // No button has 'x' as its key, so the message is not taken.
  EXPECT_FALSE(KovaButtonWindow::TranslateAccessKey(alt_x));

  // Enter from the edit goes to the default button and Escape to the cancel button.
  const MSG enter{edit, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  EXPECT_TRUE(KovaButtonWindow::TranslateAccessKey(enter));
  EXPECT_EQ(save_events.clicks, 2);
  const MSG escape{edit, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
  EXPECT_TRUE(KovaButtonWindow::TranslateAccessKey(escape));
  EXPECT_EQ(quit_events.clicks, 1);

  // A window whose loop runs the dialog manager gets the mnemonic from the caption.
  wchar_t text[16] = {};
  // The caption, ampersand included, is also the window text, and the dialog manager finds the
  // mnemonic there.
  GetWindowTextW(save->hwnd(), text, 16);
  EXPECT_EQ(std::wstring(text), L"&Save");
  MSG through_dialog_manager{edit, WM_SYSCHAR, 's', 0, 0, {}};
  EXPECT_TRUE(IsDialogMessageW(window.hwnd(), &through_dialog_manager));
  EXPECT_EQ(save_events.clicks, 3);

  // On a focused button Enter is that button's key; Escape still reaches the window's
  // cancel button, unless it ends a press made with Space.
  SetFocus(quit->hwnd());
  const MSG enter_on_quit{quit->hwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  // On a focused button Enter is not taken, so the default button gets no click.
  EXPECT_FALSE(KovaButtonWindow::TranslateAccessKey(enter_on_quit));
  EXPECT_EQ(save_events.clicks, 3);
  SetFocus(save->hwnd());
  const MSG escape_on_save{save->hwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
  EXPECT_TRUE(KovaButtonWindow::TranslateAccessKey(escape_on_save));
  EXPECT_EQ(quit_events.clicks, 2);
  // While Space holds save pressed, Escape is not taken for the cancel button.
  SendMessageW(save->hwnd(), WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_FALSE(KovaButtonWindow::TranslateAccessKey(escape_on_save));
  // Escape sent to the pressed button ends the Space press, so the key up after it clicks neither
  // button.
  SendMessageW(save->hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
  SendMessageW(save->hwnd(), WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(quit_events.clicks, 2);
  EXPECT_EQ(save_events.clicks, 3);
  // A disabled button's key does nothing.
  save->control().SetEnabled(false);
  EXPECT_FALSE(KovaButtonWindow::TranslateAccessKey(alt_s));
  EXPECT_EQ(save_events.clicks, 3);
}

TEST(KovaButtonWindow, PointerLeaveAndDeactivationReachTheControlThroughItsHooks) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton(kWarmButton, "Command1");
  Events events(*button);
  // The leave and deactivate messages reach the control through its hooks, so the hooks must
  // exist.
  ASSERT_NE(button->control().Hooks(), nullptr);

  // A move inside makes the button hot; WM_MOUSELEAVE is sent directly here.
  SendMessageW(button->hwnd(), WM_MOUSEMOVE, 0, At(10, 10));
  ASSERT_EQ(button->control().Record().PaintState, StateHot);
  SendMessageW(button->hwnd(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(events.leaves, 1);
  EXPECT_EQ(button->control().Record().PaintState, StateNormal);

  SendMessageW(button->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
  ASSERT_TRUE(button->control().Record().HasFocus);
  // Deactivation goes to the parent, yet the control must drop focus, the held button and the hot
  // state, and record that its container is inactive.
  SendMessageW(window.hwnd(), WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_FALSE(button->control().Record().HasFocus);
  EXPECT_FALSE(button->control().Record().ButtonHeld);
  EXPECT_FALSE(button->control().Record().ContainerActive);
  EXPECT_EQ(button->control().Record().PaintState, StateNormal);
  SendMessageW(window.hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_TRUE(button->control().Record().ContainerActive);
  // The earlier press left capture on the button, so it is released here.
  ReleaseCapture();
}

// Logs each call as before or after. On the after call it checks that the window's own procedure,
// which appends to Seen, already saw this message, which shows that procedure ran between the two
// hooks.
struct OrderClient final : MessageHookClient {
  void Subclass_WndProc(bool before, bool&, std::intptr_t&, HookedMessage& m) override {
    order.push_back(before ? "before" : "after");
    seen_by_window_first =
        !before && !TestWindow::Seen().empty() && TestWindow::Seen().back() == static_cast<UINT>(m.message);
  }
  std::vector<std::string> order;
  bool seen_by_window_first = false;
};

TEST(KovaButtonWindow, AHookedParentsMessageTravelsTheChainAroundItsOwnProcedure) {
  TestWindow window;
  window.AddButton(kWarmButton, "Command1");
  OrderClient client;
  MessageHooks hooks(client);
  const auto handle = reinterpret_cast<WindowHandle>(window.hwnd());
  ASSERT_TRUE(hooks.Install(handle));
  constexpr UINT kProbe = WM_APP + 7;
  hooks.AddMessage(handle, kProbe, kHookBoth);
  // Seen is cleared so its last entry can only be the probe, if the window's procedure ran.
  TestWindow::Seen().clear();
  SendMessageW(window.hwnd(), kProbe, 0, 0);
  // kHookBoth gives exactly one call before and one after.
  EXPECT_EQ(client.order, (std::vector<std::string>{"before", "after"}));
  EXPECT_TRUE(client.seen_by_window_first);
  hooks.RemoveAll();
}

TEST(KovaButtonWindow, TheButtonLeavesWithItsParentWindow) {
  auto window = std::make_unique<TestWindow>();
  KovaButtonWindow* button = window->AddButton(kWarmButton, "Command1");
  HWND surface = button->hwnd();
  // FromHandle maps only button windows; the parent's handle gives nullptr.
  EXPECT_EQ(KovaButtonWindow::FromHandle(surface), button);
  EXPECT_EQ(KovaButtonWindow::FromHandle(window->hwnd()), nullptr);
  window.reset();
  EXPECT_FALSE(IsWindow(surface));
  // Destroying the parent destroys the button's window, and its chain of procedures must be
  // emptied too.
  EXPECT_TRUE(WindowProcedures::ForThisThread().ChainLength(reinterpret_cast<WindowHandle>(surface)) == 0);
}

TEST(KovaButtonWindow, AClickThatClosesItsWindowEndsTheButtonSafely) {
  TestWindow window;
  HWND dialog = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 100, window.hwnd(), nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  // Created directly with the static as parent, so destroying the static inside the click destroys
  // the button with it.
  KovaButtonWindow* button = CreateKovaButtonWindow(StoredBag(kWarmButton), dialog, "cmdOK");
  button->setGeometry(10, 10, 97, 25);
  button->show();
  HWND surface = button->hwnd();
  int clicks = 0;
  button->onClicked = [&] {
    ++clicks;
    DestroyWindow(dialog);  // the button's own window goes with it, inside the event
  };
  SendMessageW(surface, WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
  SendMessageW(surface, WM_LBUTTONUP, 0, At(10, 10));
  // The click is counted once. Nothing touches the button object after the window goes, and its
  // chain is emptied.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(IsWindow(surface));
  EXPECT_EQ(WindowProcedures::ForThisThread().ChainLength(reinterpret_cast<WindowHandle>(surface)), 0u);
}

TEST(KovaButtonWindow, NewSystemColorsReachTheButtonsFromTheirWindow) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton(kWarmButton, "Command1");
  OrderClient client;
  MessageHooks hooks(client);
  const auto surface = reinterpret_cast<WindowHandle>(button->hwnd());
  ASSERT_TRUE(hooks.Install(surface));
  hooks.AddMessage(surface, WM_SYSCOLORCHANGE, kHookAfter);
  // Only top-level windows hear of it from the system.
  SendMessageW(window.hwnd(), WM_SYSCOLORCHANGE, 0, 0);
  // The hook sits on the button's own window, so a single after call shows that the parent passed
  // the message down to it.
  EXPECT_EQ(client.order, (std::vector<std::string>{"after"}));
  hooks.RemoveAll();
}

}  // namespace
}  // namespace styled_button
