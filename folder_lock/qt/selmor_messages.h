// selmor's messages as Qt message boxes; the texts are the core's (selmor_texts.h).
#pragma once

#include "folder_lock/selmor_message.h"
#include "forms/qt/message_box.h"

namespace folder_lock {

// The box for the message: its text with the values in place, and its icon.
forms::Message SelmorBox(const SelmorMessage& message);

}  // namespace folder_lock
