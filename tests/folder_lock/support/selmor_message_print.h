// How test failures print selmor's messages.
#pragma once

#include <ostream>

#include "folder_lock/selmor_message.h"

namespace folder_lock {

inline void PrintTo(const SelmorMessage& message, std::ostream* out) {
  *out << "{id " << static_cast<int>(message.id) << ", path \"" << message.path << "\", reason \"" << message.reason
       << "\"}";
}

}  // namespace folder_lock
