// The texts selmor shows for the messages of its rules; every box is titled "Selmor".
#pragma once

#include "folder_lock/selmor_message.h"
#include "forms/qt/message_box.h"

namespace folder_lock {

// The box for the message: its text with the values in place, and its icon.
forms::Message SelmorBox(const SelmorMessage& message);

}  // namespace folder_lock
