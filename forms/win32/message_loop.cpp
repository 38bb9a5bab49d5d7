/*
 * Routes each message first to the buttons' access keys, then to the dialog manager of its form's
 * top window, and otherwise translates and dispatches it.
 */
#include "forms/win32/message_loop.h"

#include "forms/win32/form_window.h"
#include "styled_button/win32/kova_button_window.h"

namespace forms {
void DispatchOne(MSG& message) {
  if (styled_button::KovaButtonWindow::TranslateAccessKey(message)) return;
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (IsFormWindow(root) && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchOne(message);
  return static_cast<int>(message.wParam);
}

bool RunMessagesUntil(const std::function<bool()>& done) {
  MSG message;
  while (!done()) {
    // Zero (WM_QUIT) or -1 (failure) stops here; the quit is posted again with its code so that
    // the outer loop stops too.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    DispatchOne(message);
  }
  return true;
}

}  // namespace forms
