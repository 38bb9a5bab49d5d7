#include "forms/win32/message_box.h"

#include <utility>

#include "platform/utf16_text.h"

namespace forms {
namespace {

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

}  // namespace

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

void ShowMessage(HWND owner, const MessageText& message) {
  if (Handler()) {
    Handler()(owner, message);
    return;
  }
  // The icon codes are MessageBoxW's own MB_ICONERROR, MB_ICONWARNING and
  // MB_ICONINFORMATION.
  const UINT flags = MB_OK | MB_APPLMODAL | static_cast<UINT>(message.icon);
  MessageBoxW(owner, platform::Widen(message.text).c_str(), platform::Widen(message.title).c_str(), flags);
}

}  // namespace forms
