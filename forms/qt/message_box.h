// Modal message boxes with one OK button. Tests answer them through
// SetMessageHandler instead of a person, so they never wait on a box.
#pragma once

#include <QString>
#include <functional>

#include "forms/message_text.h"
#include "platform/message_box_icon.h"

class QWidget;

namespace forms {

struct Message {
  QString text;
  QString title;
  platform::MessageBoxIcon icon = platform::MessageBoxIcon::kInformation;

  bool operator==(const Message&) const = default;
};

// The box for a message phrased by a core.
Message ToMessage(const MessageText& text);

// Shows the message modally over `parent` and returns when it is closed.
void ShowMessage(QWidget* parent, const Message& message);

// While a handler is set, it receives every message instead of a box.
using MessageHandler = std::function<void(QWidget* parent, const Message& message)>;
void SetMessageHandler(MessageHandler handler);

}  // namespace forms
