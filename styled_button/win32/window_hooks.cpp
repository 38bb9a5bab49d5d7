#include "styled_button/win32/window_hooks.h"

#include <commctrl.h>

#include <set>

#include "styled_button/control/message_hooks.h"
#include "styled_button/win32/kova_button_window.h"

namespace styled_button {
namespace {

constexpr UINT_PTR kSubclassId = 0x4B42;  // one subclass per window, whoever asks

// The windows of this thread whose own procedure feeds their hooks.
std::set<HWND>& SelfFed() {
  thread_local std::set<HWND> windows;
  return windows;
}

BOOL CALLBACK ForwardColorChange(HWND child, LPARAM message) {
  if (KovaButtonWindow::FromHandle(child) != nullptr) SendMessageW(child, static_cast<UINT>(message), 0, 0);
  return TRUE;
}

LRESULT CALLBACK HookedWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, HookedWindowProc, kSubclassId);
    return DefSubclassProc(window, message, wparam, lparam);
  }
  return DeliverThroughHooks(window, message, wparam, lparam,
                             [window](UINT m, WPARAM w, LPARAM l) { return DefSubclassProc(window, m, w, l); });
}

}  // namespace

LRESULT DeliverThroughHooks(HWND window, UINT message, WPARAM wparam, LPARAM lparam, const OwnHandling& own) {
  WindowProcedures& procedures = WindowProcedures::ForThisThread();
  const auto handle = reinterpret_cast<WindowHandle>(window);
  // The window's last message goes to it alone, as a subclass leaves before it.
  if (message == WM_NCDESTROY) {
    SelfFed().erase(window);
    return own(message, wparam, lparam);
  }
  LRESULT result = 0;
  if (!procedures.IsHooked(handle)) {
    result = own(message, wparam, lparam);
  } else {
    const HookedMessage hooked{handle, static_cast<std::int32_t>(message), static_cast<std::intptr_t>(wparam),
                               static_cast<std::intptr_t>(lparam)};
    result = procedures.Deliver(hooked, [&own](HookedMessage& m) {
      return static_cast<std::intptr_t>(
          own(static_cast<UINT>(m.message), static_cast<WPARAM>(m.wParam), static_cast<LPARAM>(m.lParam)));
    });
  }
  // Only top-level windows hear of new system colors; their buttons are told
  // here, as a window tells its common controls.
  if (message == WM_SYSCOLORCHANGE && KovaButtonWindow::FromHandle(window) == nullptr) {
    EnumChildWindows(window, ForwardColorChange, static_cast<LPARAM>(message));
  }
  return result;
}

void FeedsOwnHooks(HWND window) {
  if (window != nullptr) SelfFed().insert(window);
}

bool FeedHooksFrom(HWND window) {
  if (window == nullptr) return false;
  if (SelfFed().contains(window)) return true;
  return SetWindowSubclass(window, HookedWindowProc, kSubclassId, 0) != FALSE;
}

}  // namespace styled_button
