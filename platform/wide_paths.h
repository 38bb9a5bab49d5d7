// Windows only: the platform layer's UTF-8 paths as the UTF-16 that the W
// functions take, so that any file name round-trips.
#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

#include "platform/system_error.h"
#include "platform/utf16_text.h"

namespace platform {

// The path made absolute and given the "\\?\" prefix, so that it may be longer
// than MAX_PATH; forward slashes read as backslashes. Device paths ("\\.\")
// and prefixed paths are left as they are.
Result<std::wstring> WidePath(const std::string& utf8);

}  // namespace platform

#endif
