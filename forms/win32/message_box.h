// Modal message boxes with one OK button (MessageBoxW). Tests answer them
// through SetMessageHandler instead of a person, so they never wait on a box.
#pragma once

#include <windows.h>

#include <functional>

#include "forms/message_text.h"

namespace forms {

// Shows the message modally over `owner` and returns when it is closed.
void ShowMessage(HWND owner, const MessageText& message);

// While a handler is set, it receives every message instead of a box.
using MessageHandler = std::function<void(HWND owner, const MessageText& message)>;
void SetMessageHandler(MessageHandler handler);

}  // namespace forms
