#include "styled_button/win32/system_tooltip.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "platform/utf16_text.h"

namespace styled_button {
namespace {

void LoadCommonControls() {
  static const bool loaded = [] {
    INITCOMMONCONTROLSEX wanted{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&wanted) != FALSE;
  }();
  (void)loaded;
}

}  // namespace

HWND CreateSystemTooltip(HWND surface, const TooltipSpec& wanted) {
  LoadCommonControls();
  const DWORD style = TTS_ALWAYSTIP | TTS_NOPREFIX | (wanted.balloon ? TTS_BALLOON : 0);
  const DWORD ex_style = wanted.right_to_left ? WS_EX_LAYOUTRTL : 0;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HWND tooltip = CreateWindowExW(ex_style, kTooltipClass, nullptr, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, surface, nullptr, instance, nullptr);
  if (tooltip == nullptr) return nullptr;

  // The class style is shared: every tooltip of the program shows the shadow from now on.
  if (wanted.drop_shadow) {
    const ULONG_PTR class_style = GetClassLongPtrW(tooltip, GCL_STYLE);
    SetClassLongPtrW(tooltip, GCL_STYLE, static_cast<LONG_PTR>(class_style | CS_DROPSHADOW));
  }

  std::wstring text = platform::Widen(wanted.text);
  TOOLINFOW tool{};
  tool.cbSize = sizeof(TOOLINFOW);
  tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
  tool.hwnd = surface;
  tool.uId = reinterpret_cast<UINT_PTR>(surface);
  GetClientRect(surface, &tool.rect);
  tool.hinst = instance;
  tool.lpszText = text.data();
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));

  if (!wanted.title.empty() || wanted.icon != 0) {
    const std::wstring title = platform::Widen(wanted.title);
    SendMessageW(tooltip, TTM_SETTITLEW, static_cast<WPARAM>(wanted.icon), reinterpret_cast<LPARAM>(title.c_str()));
  }
  SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, wanted.max_width);
  if (wanted.back_color) {
    // A themed tooltip draws the theme's background and ignores the color; the
    // color asked for wins, so this one is drawn unthemed.
    SetWindowTheme(tooltip, L"", L"");
    SendMessageW(tooltip, TTM_SETTIPBKCOLOR, static_cast<WPARAM>(*wanted.back_color & 0x00FFFFFF), 0);
  }
  return tooltip;
}

}  // namespace styled_button
