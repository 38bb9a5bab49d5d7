// A message box as the windows' rules phrase it, before any window system
// shows it: its text and title (UTF-8) and its icon. Both hosts show these,
// so each text is written once.
#pragma once

#include <string>

#include "platform/message_box_icon.h"

namespace forms {

struct MessageText {
  std::string text;
  std::string title;
  platform::MessageBoxIcon icon = platform::MessageBoxIcon::kInformation;

  bool operator==(const MessageText&) const = default;
};

}  // namespace forms
