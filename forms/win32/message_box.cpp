/*
 * Shows a one-button message box, or hands the message to the handler set through the seam when
 * one is set.
 */
#include "forms/win32/message_box.h"

#include <utility>

#include "forms/seam.h"
#include "platform/utf16_text.h"

namespace forms {

void SetMessageHandler(MessageHandler handler) { SeamAnswerer<MessageHandler>() = std::move(handler); }

void ShowMessage(HWND owner, const MessageText& message) {
  // An empty handler falls through to the real box, so setting an empty function brings the box
  // back.
  if (const MessageHandler& handler = SeamAnswerer<MessageHandler>()) {
    handler(owner, message);
    return;
  }
  // The icon codes are MessageBoxW's own MB_ICONERROR, MB_ICONWARNING and
  // MB_ICONINFORMATION.
  const UINT flags = MB_OK | MB_APPLMODAL | static_cast<UINT>(message.icon);
  MessageBoxW(owner, platform::Widen(message.text).c_str(), platform::Widen(message.title).c_str(), flags);
}

}  // namespace forms
