// Modal message boxes with one OK button. Tests answer them through
// SetMessageHandler instead of a person, so they never wait on a box.
#pragma once

#include <functional>

#include "forms/message_text.h"

class QWidget;

namespace forms {

// Shows the message modally over `parent` and returns when it is closed.
void ShowMessage(QWidget* parent, const MessageText& message);

// While a handler is set, it receives every message instead of a box.
using MessageHandler = std::function<void(QWidget* parent, const MessageText& message)>;
void SetMessageHandler(MessageHandler handler);

}  // namespace forms
