#pragma once

#include <string>
#include <string_view>

#include "folder_lock/file_system.h"
#include "platform/system_error.h"

namespace folder_lock {

// The first delimited field of the bytes: leading spaces are skipped; a field
// that opens with a double quote runs to the next one, quotes excluded (or to
// the end); any other field ends before the first comma, CR or LF.
std::string ReadFirstField(std::string_view bytes);

// The encoded password stored in the folder's kclck.ini. An unreadable file,
// an empty one, or one whose first field is empty gives an error: a damaged
// lock file must never open to the empty password.
platform::Result<std::string> ReadStoredPassword(FileSystem& files, std::string_view folder);

}  // namespace folder_lock
