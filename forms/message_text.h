// A message box as the windows' rules phrase it, before any window system
// shows it: its text and title (UTF-8) and its icon. Both hosts show these,
// so each text is written once.
#pragma once

#include <string>

namespace forms {

// The numbers are the message-box icon codes the windows are written against.
enum class MessageIcon { kCritical = 16, kWarning = 48, kInformation = 64 };

struct MessageText {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::kInformation;

  bool operator==(const MessageText&) const = default;
};

}  // namespace forms
