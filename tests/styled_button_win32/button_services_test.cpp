// The services the Win32 host gives the button: the system's tooltip window as
// the control's tooltip rules make it, the drop-down menu, message boxes, and
// the GDI text and classic theme faces drawn into the control's raster.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "styled_button/drawing/raster_surface.h"
#include "styled_button/win32/system_tooltip.h"
#include "support/test_window.h"

namespace styled_button {
namespace {

// The 64-character buffer is zeroed first, so a failed GetClassNameW yields an empty string and a
// longer name is cut short.
std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// One hover case: the bag the button is built from, and the tooltip window that hover must
// produce.
struct TooltipCase {
  const char* bag;
  DWORD style;  // the tooltip styles besides WS_POPUP and the like
  bool rtl;
  int icon;
  std::wstring title;
  COLORREF back;  // CLR_DEFAULT: the system's
};

TEST(ButtonServices, HoveringMakesTheSystemsTooltipAsTheButtonAsks) {
  // The first case takes every default. The second asks for a balloon with a title, an icon, a
  // back color and right to left. Each case gets a fresh window.
  const TooltipCase cases[] = {
      {"buttonstyle=8\ncaption=A\ntooltip=Save the list\n", TTS_ALWAYSTIP | TTS_NOPREFIX, false, 0, L"", CLR_DEFAULT},
      {"buttonstyle=8\ncaption=A\ntooltip=Save the list\ntooltiptype=1\ntooltiptitle=Ostrel\ntooltipicon=1\n"
       "tooltipbackcolor=0x00C0FFFF\nrighttoleft=true\n",
       TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON, true, 1, L"Ostrel", 0x00C0FFFF},
  };
  for (const TooltipCase& c : cases) {
    TestWindow window;
    KovaButtonWindow* button = window.AddButton(c.bag, "Command1");
    SendMessageW(button->hwnd(), WM_MOUSEMOVE, 0, At(10, 10));
    HWND tip = button->tooltipWindow();
    ASSERT_NE(tip, nullptr) << c.bag;
    EXPECT_EQ(ClassOf(tip), kTooltipClass);
    // Only these three style bits are compared, leaving free the other bits the system adds.
    EXPECT_EQ(GetWindowLongW(tip, GWL_STYLE) & (TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON), c.style);
    EXPECT_EQ((GetWindowLongW(tip, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, c.rtl);
    // The drop shadow is a class style, so it is read with GetClassLongW rather than from the
    // window's own styles.
    EXPECT_NE(GetClassLongW(tip, GCL_STYLE) & CS_DROPSHADOW, 0u);
    EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 240);
    // The system's default color depends on the desktop, so the color is checked only when the bag
    // sets one.
    if (c.back != CLR_DEFAULT) {
      EXPECT_EQ(static_cast<COLORREF>(SendMessageW(tip, TTM_GETTIPBKCOLOR, 0, 0)), c.back);
    }

    // The surface is the one tool, under its own handle, with the button's text.
    ASSERT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    wchar_t text[80] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.lpszText = text;
    // Enumerates tool 0, copying its text into the 80-character buffer given in lpszText.
    ASSERT_TRUE(SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.hwnd, button->hwnd());
    EXPECT_EQ(tool.uId, reinterpret_cast<UINT_PTR>(button->hwnd()));
    // TTF_IDISHWND makes uId the surface's handle, and TTF_SUBCLASS lets the tooltip watch the
    // surface's mouse messages itself.
    EXPECT_EQ(tool.uFlags & (TTF_SUBCLASS | TTF_IDISHWND), static_cast<UINT>(TTF_SUBCLASS | TTF_IDISHWND));
    EXPECT_EQ(std::wstring(text), L"Save the list");

    // Wine's tooltip takes the title and icon but does not report them back (measured,
    // Wine 8); Windows does.
    if (!RunningUnderWine()) {
      wchar_t title[40] = {};
      // In order: the size, the icon slot filled in on return, the buffer length 40 and the
      // buffer.
      TTGETTITLE got{sizeof(TTGETTITLE), 0, 40, title};
      SendMessageW(tip, TTM_GETTITLE, 0, reinterpret_cast<LPARAM>(&got));
      EXPECT_EQ(std::wstring(title), c.title);
      EXPECT_EQ(static_cast<int>(got.uTitleBitmap), c.icon);
    }

    // The next hover replaces it; the button's end takes it along.
    SendMessageW(button->hwnd(), WM_MOUSELEAVE, 0, 0);
    SendMessageW(button->hwnd(), WM_MOUSEMOVE, 0, At(12, 10));
    HWND next = button->tooltipWindow();
    // Passes whether the first tooltip was destroyed or reused as the next; it fails only if the
    // first survives beside a new one.
    EXPECT_FALSE(IsWindow(tip) && tip != next) << "the first tooltip is gone";
    DestroyWindow(button->hwnd());
    // Destroying the surface must take its tooltip with it.
    EXPECT_FALSE(IsWindow(next));
  }
}

// Neither a disabled button nor a toggle held down (mode=1, value=true) may make a tooltip; the
// second button sits at (140, 20) so the two do not overlap.
TEST(ButtonServices, APressedOrDisabledButtonMakesNoTooltip) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton("buttonstyle=8\ncaption=A\ntooltip=Hi\nenabled=false\n", "Command1");
  SendMessageW(button->hwnd(), WM_MOUSEMOVE, 0, At(10, 10));
  EXPECT_EQ(button->tooltipWindow(), nullptr);
  KovaButtonWindow* checked =
      window.AddButton("buttonstyle=8\ncaption=B\ntooltip=Hi\nmode=1\nvalue=true\n", "Command2", 140, 20);
  SendMessageW(checked->hwnd(), WM_MOUSEMOVE, 0, At(10, 10));
  EXPECT_EQ(checked->tooltipWindow(), nullptr);
}

TEST(ButtonServices, TheDropDownMenuOpensAtItsAlignedCorner) {
  struct Case {
    int align;
    bool right;
    bool bottom;
    UINT flags;
  };
  // Each align code gives the button corner the menu is anchored at and the alignment flags. 0 is
  // bottom-left, 7 is bottom-right, 1 is top-left with the menu's bottom on it, and 5 is
  // bottom-left with the menu's right edge on it.
  const Case cases[] = {
      {0, false, true, 0}, {7, true, true, 0}, {1, false, false, TPM_BOTTOMALIGN}, {5, false, true, TPM_RIGHTALIGN}};
  // One menu serves every case and is destroyed only after the loop.
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 101, L"&Open");
  AppendMenuW(menu, MF_STRING, 102, L"&Close");
  for (const Case& c : cases) {
    TestWindow window;
    KovaButtonWindow* button = window.AddButton("buttonstyle=8\ncaption=Menu\n", "Command1");
    // The last argument names item 102, which the menu must then report as its default.
    button->setPopupMenu(menu, c.align, 0, 102);
    int shown = 0;
    // The seam is called instead of showing the menu, so no modal loop runs and the calls can be
    // counted; the seam is static, so it is cleared right after the click to keep it out of later
    // cases.
    KovaButtonWindow::setMenuSeam([&](HMENU m, POINT, UINT) {
      EXPECT_EQ(m, menu);
      ++shown;
    });
    SendMessageW(button->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
    SendMessageW(button->hwnd(), WM_LBUTTONUP, 0, At(10, 10));
    KovaButtonWindow::setMenuSeam(nullptr);
    EXPECT_EQ(shown, 1) << c.align;
    // The expected corner in client coordinates, from the 97 by 25 button, is turned into screen
    // coordinates as lastMenuPosition reports them.
    POINT corner{c.right ? 97 : 0, c.bottom ? 25 : 0};
    ClientToScreen(button->hwnd(), &corner);
    EXPECT_EQ(button->lastMenuPosition().x, corner.x) << c.align;
    EXPECT_EQ(button->lastMenuPosition().y, corner.y) << c.align;
    EXPECT_EQ(button->lastMenuFlags(), c.flags) << c.align;
    EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), 102u);
  }
  DestroyMenu(menu);
}

// Ends the modal loop the test started from inside it, as a user would.
VOID CALLBACK CloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  EndMenu();
}

TEST(ButtonServices, ARealMenuRunsModallyAndClosesWithThePointerElsewhere) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton("buttonstyle=8\ncaption=Menu\n", "Command1");
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 101, L"&Open");
  button->setPopupMenu(menu, 0, 0, 0);
  // Puts the pointer away from the button, so that the button is not under it when the menu
  // closes.
  SetCursorPos(1, 1);  // away from the button
  // A thread timer with no window, whose callback runs from inside the menu's own message loop
  // after 200 ms.
  SetTimer(nullptr, 0, 200, CloseMenu);
  // The send returns only once the modal menu has ended, so the checks below see the state after
  // closing.
  SendMessageW(button->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
  const ButtonRecord& r = button->control().Record();
  EXPECT_FALSE(r.MenuShowing);
  EXPECT_FALSE(r.ButtonHeld);
  EXPECT_EQ(r.PaintState, StateNormal);
  SendMessageW(button->hwnd(), WM_LBUTTONUP, 0, At(10, 10));
  DestroyMenu(menu);
}

TEST(ButtonServices, AboutsMessageBoxGoesThroughTheSeam) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton("buttonstyle=8\ncaption=A\n", "Command1");
  std::string title;
  std::string text;
  // Starts at kCritical, so a seam that is never called leaves a value the final check rejects.
  platform::MessageBoxIcon icon = platform::MessageBoxIcon::kCritical;
  // The seam receives the text first and the caption second.
  KovaButtonWindow::setMessageBoxSeam([&](const std::string& t, const std::string& c, platform::MessageBoxIcon i) {
    text = t;
    title = c;
    icon = i;
  });
  button->control().About();
  KovaButtonWindow::setMessageBoxSeam(nullptr);
  EXPECT_EQ(title, "About");
  // rfind from position 0 is a prefix test: the text must start with the version line.
  EXPECT_EQ(text.rfind("KovaButton v 1.02", 0), 0u);
  EXPECT_EQ(icon, platform::MessageBoxIcon::kInformation);
}

// Answers the real message box from inside its modal loop.
VOID CALLBACK AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
  // "#32770" is the system dialog class. Until the box exists the callback returns early and the
  // timer fires again every 100 ms.
  HWND box = FindWindowW(L"#32770", L"About");
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  // Posted rather than sent, so the box handles IDOK in its own loop and About() can return.
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(ButtonServices, ARealMessageBoxIsModalAndClosesWithOk) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton("buttonstyle=8\ncaption=A\n", "Command1");
  SetTimer(nullptr, 0, 100, AnswerBox);
  button->control().About();  // returns once the box is answered
  EXPECT_EQ(FindWindowW(L"#32770", L"About"), nullptr);
}

TEST(ButtonServices, GdiTextIsMeasuredWithoutItsMnemonicAndDrawnInsideItsBox) {
  Win32TextEngine engine;
  const FontSpec tahoma{"Tahoma", 8.25, 400};
  const Rect plain = engine.Measure("Save", tahoma, {10, 5, 200, 100}, 0);
  const Rect marked = engine.Measure("&Save", tahoma, {10, 5, 200, 100}, 0);
  // Even with no flags, "&" is taken as a mnemonic, so both strings measure the same.
  EXPECT_EQ(plain, marked) << "the ampersand takes no room";
  // The result is placed at the box's top-left, (10, 5).
  EXPECT_EQ(plain.left, 10);
  EXPECT_EQ(plain.top, 5);
  EXPECT_GT(plain.Width(), 10);
  EXPECT_GT(plain.Height(), 8);
  const Rect wrapped = engine.Measure("Save the list now", tahoma, {0, 0, 30, 100}, kTextWordBreak);
  EXPECT_GT(wrapped.Height(), plain.Height()) << "word breaks make more lines";

  RasterSurface surface(60, 30);
  surface.SetBackgroundColor(0xFFFFFF);
  surface.Clear();
  const Rect box{5, 5, 55, 25};
  engine.Draw(surface, "&Save", tahoma, box, kTextCentre, 0x0000FF);
  int inked = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) {
      const Color c = surface.GetPixel(x, y);
      if (c == 0xFFFFFF) continue;
      ++inked;
      // The box is half-open: its right and bottom edges lie outside it.
      EXPECT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom) << x << "," << y;
      // Color keeps red in the low byte, so 0x0000FF is red. Every inked pixel, anti-aliased edges
      // included, must be at least as red as it is blue.
      EXPECT_GE(c & 0xFF, (c >> 16) & 0xFF) << "red text";
    }
  }
  EXPECT_GT(inked, 20);
  EXPECT_TRUE(engine.HasFace("Tahoma"));
  EXPECT_FALSE(engine.HasFace("No Such Face Anywhere"));
}

// A push button face drawn into a surface of an unpainted color.
RasterSurface PushButtonFace(HWND window, std::string_view class_name, int state) {
  // A fresh engine on each call, drawing over an unpainted color so any pixel the face leaves
  // alone stays recognisable.
  Win32ThemeEngine engine;
  engine.SetWindow(window);
  RasterSurface surface(40, 20);
  surface.SetBackgroundColor(0xFF00FF);
  surface.Clear();
  engine.DrawBackground(surface, class_name, kThemePartPushButton, state, {0, 0, 40, 20}, {0, 0, 40, 20});
  return surface;
}

TEST(ButtonServices, ThePushButtonFaceIsThemedWhereAThemeIsAndClassicElsewhere) {
  TestWindow window;
  KovaButtonWindow* button = window.AddButton("buttonstyle=8\ncaption=A\n", "Command1");
  Win32ThemeEngine engine;
  engine.SetWindow(button->hwnd());
  EXPECT_TRUE(engine.HasClass("Button"));
  // "Button" from the theme when one is active; a class no theme knows gets the
  // classic push button.
  for (std::string_view class_name : {"Button", "NoThemeKnowsThis"}) {
    const RasterSurface normal = PushButtonFace(button->hwnd(), class_name, ThemeNormal);
    const RasterSurface pressed = PushButtonFace(button->hwnd(), class_name, ThemePressed);
    // The centre pixel must be painted, both in the themed face and in the classic one.
    EXPECT_NE(normal.GetPixel(20, 10), 0xFF00FF) << class_name;
    bool differs = false;
    for (int y = 0; y < 20 && !differs; ++y) {
      for (int x = 0; x < 40 && !differs; ++x) differs = normal.GetPixel(x, y) != pressed.GetPixel(x, y);
    }
    EXPECT_TRUE(differs) << class_name << ": pressed looks pressed";
  }
  // The classic button: the system's 3-D edges around the button face.
  const RasterSurface classic = PushButtonFace(button->hwnd(), "NoThemeKnowsThis", ThemeNormal);
  EXPECT_EQ(classic.GetPixel(0, 0), static_cast<Color>(GetSysColor(COLOR_BTNHIGHLIGHT)));
  EXPECT_EQ(classic.GetPixel(39, 19), static_cast<Color>(GetSysColor(COLOR_3DDKSHADOW)));
  EXPECT_EQ(classic.GetPixel(20, 10), static_cast<Color>(GetSysColor(COLOR_BTNFACE)));
  // A class no theme knows gets no outline region.
  EXPECT_FALSE(engine.BackgroundRegion("NoThemeKnowsThis", kThemePartPushButton, ThemeNormal, {0, 0, 40, 20}));
  // Asked only when the application is themed, since the classic face above gives no region.
  if (engine.IsAppThemed()) {
    EXPECT_TRUE(engine.BackgroundRegion("Button", kThemePartPushButton, ThemeNormal, {0, 0, 40, 20}));
  }
}

// The cursor the surface sets for the pointer when the system asks over its face.
HCURSOR CursorShownOver(const KovaButtonWindow& button) {
  // Clearing the cursor first means GetCursor afterwards shows only what the WM_SETCURSOR handler
  // set.
  SetCursor(nullptr);
  // HTCLIENT with WM_MOUSEMOVE is what the system sends for a pointer over the client area.
  SendMessageW(button.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(button.hwnd()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor();
}

TEST(ButtonServices, TheMousePointerShowsAsTheSystemsCursor) {
  struct Case {
    std::int16_t code;
    WORD cursor;  // the system cursor's resource number (IDC_ARROW and the others)
  };
  // 32512 the arrow, 32515 the cross, 32643 north-east to south-west, 32650 the arrow with an hourglass
  const Case cases[] = {{0, 32512}, {2, 32515}, {6, 32643}, {13, 32650}, {99, 32512}, {16, 32512}};
  TestWindow window;
  KovaButtonWindow* button = window.AddButton("buttonstyle=8\n", "Command1");
  // Codes 99 and 16 must show the arrow, like code 0.
  for (const Case& c : cases) {
    button->control().SetMousePointer(c.code);
    EXPECT_EQ(CursorShownOver(*button), LoadCursorW(nullptr, MAKEINTRESOURCEW(c.cursor))) << c.code;
  }
  // A 2 by 2 bitmap icon makes a cursor of its own, which must be neither null nor the arrow.
  button->control().SetMouseIcon(
      {.kind = PictureKind::Bitmap, .width = 2, .height = 2, .pixels = std::vector<std::uint32_t>(4, 0xFF0000FFu)});
  const HCURSOR custom = CursorShownOver(*button);
  EXPECT_NE(custom, nullptr);
  EXPECT_NE(custom, LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
}

}  // namespace
}  // namespace styled_button
