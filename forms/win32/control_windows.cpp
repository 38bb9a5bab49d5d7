/*
 * Makes the system's child windows for a layout's controls other than buttons, sized and placed in
 * pixels from their twips, with class and style chosen by kind. After a window is made, a password
 * character and a screen-reader name are applied to it. Fonts are made through the buttons' text
 * engine, and the system message font is made once and kept. Control text goes between the
 * caller's UTF-8 and the window's UTF-16.
 */
#include "forms/win32/control_windows.h"

#include <string>

#include "forms/layout_rules.h"
#include "forms/win32/accessible_name.h"
#include "styled_button/record/twips.h"
#include "platform/utf16_text.h"
#include "styled_button/win32/win32_text_engine.h"

namespace forms {
namespace {

using styled_button::TwipsToPixels;

struct WindowKind {
  const wchar_t* window_class;
  DWORD style;
  DWORD ex_style;
};

// A null class marks the button kind, and any kind not listed here; CreateControlWindow then
// returns null.
WindowKind KindOf(const ControlLayout& control) {
  switch (control.kind) {
    case ControlKind::kTextBox: {
      DWORD style = ES_AUTOHSCROLL | ES_LEFT;
      // ES_PASSWORD only hides the text; the character shown instead is set once the window
      // exists.
      if (!control.password_char.empty()) style |= ES_PASSWORD;
      return {L"EDIT", style, WS_EX_CLIENTEDGE};
    }
    case ControlKind::kListBox:
      // Unsorted, single selection, exactly as high as laid out.
      return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::kCheckBox: return {L"BUTTON", BS_AUTOCHECKBOX, 0};
    case ControlKind::kLabel: return {L"STATIC", SS_LEFT, 0};
    case ControlKind::kKovaButton: break;
  }
  return {nullptr, 0, 0};
}

}  // namespace

HWND CreateControlWindow(const ControlLayout& control, HWND parent, int id) {
  const WindowKind kind = KindOf(control);
  if (!kind.window_class) return nullptr;
  DWORD style = WS_CHILD | kind.style;
  if (control.visible) style |= WS_VISIBLE;
  // Only controls that CanTakeFocus admits join the Tab order.
  if (CanTakeFocus(control)) style |= WS_TABSTOP;
  const TwipsRect& place = control.place;
  HWND window = CreateWindowExW(kind.ex_style, kind.window_class, platform::Widen(control.text).c_str(), style,
                                TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
                                TwipsToPixels(place.height), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
  if (window && !control.password_char.empty()) {
    const std::wstring mask = platform::Widen(control.password_char);
    // Only the first UTF-16 unit of the mask is used, so "*" gives L'*'.
    SendMessageW(window, EM_SETPASSWORDCHAR, mask.empty() ? 0 : mask.front(), 0);
  }
  if (window && !control.accessible_name.empty()) NameForScreenReaders(window, control.accessible_name);
  return window;
}

HFONT CreateFontFor(const styled_button::FontSpec& wanted) {
  const LOGFONTW font = styled_button::Win32TextEngine::LogFontOf(wanted);
  return CreateFontIndirectW(&font);
}

HFONT MessageFont() {
  // Made at the first call and kept for the process; the stock GUI font stands in where the
  // metrics cannot be read.
  static const HFONT font = [] {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
      return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }();
  return font;
}

namespace {

std::wstring WideText(HWND control) {
  const int length = GetWindowTextLengthW(control);
  // One more than the reported length to leave room for the terminator; the string is then cut to
  // what GetWindowTextW copied, which can be fewer.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

}  // namespace

std::string ControlText(HWND control) { return platform::Narrow(WideText(control)); }

void SetControlText(HWND control, std::string_view text) { SetWindowTextW(control, platform::Widen(text).c_str()); }

void FitToText(HWND label) {
  const std::wstring text = WideText(label);
  const int length = static_cast<int>(text.size());
  HDC dc = GetDC(label);
  // The label's own font is selected so that the measurement matches what it draws; the old font
  // goes back before the DC is released.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT box = {0, 0, 0, 0};
  // DT_CALCRECT measures without drawing, so right and bottom become the width and height of one
  // line of text.
  DrawTextW(dc, text.c_str(), length, &box, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, box.right, box.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace forms
