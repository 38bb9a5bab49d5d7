// The texts selmor shows for the messages of its rules, shared by both window
// systems; every box is titled "Selmor".
#pragma once

#include "folder_lock/selmor_message.h"
#include "forms/message_text.h"

namespace folder_lock {

inline constexpr const char* kSelmorTitle = "Selmor";

// The box for the message: its text with the values in place, and its icon.
forms::MessageText SelmorText(const SelmorMessage& message);

}  // namespace folder_lock
