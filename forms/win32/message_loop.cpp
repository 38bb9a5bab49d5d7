#include "forms/win32/message_loop.h"

#include <cwchar>

#include "forms/win32/form_window.h"
#include "styled_button/win32/kova_button_window.h"

namespace forms {
namespace {

bool IsForm(HWND window) {
  wchar_t name[32] = {};
  return window && GetClassNameW(window, name, 32) && std::wcscmp(name, FormWindowClass()) == 0;
}

}  // namespace

void DispatchOne(MSG& message) {
  if (styled_button::KovaButtonWindow::TranslateAccessKey(message)) return;
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (IsForm(root) && IsDialogMessageW(root, &message)) return;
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
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    DispatchOne(message);
  }
  return true;
}

}  // namespace forms
