/*
 * Builds the Qt box by phrasing the message with the core texts, then converting the result with
 * forms::ToMessage.
 */
#include "folder_lock/qt/selmor_messages.h"

#include "folder_lock/selmor_texts.h"

namespace folder_lock {

forms::Message SelmorBox(const SelmorMessage& message) { return forms::ToMessage(SelmorText(message)); }

}  // namespace folder_lock
