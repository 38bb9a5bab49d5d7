// Windows only: the platform layer's UTF-8 text and paths as the UTF-16 that
// the W functions take, so that any file name round-trips.
#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

#include "platform/system_error.h"

namespace platform {

// No value for text that is not valid UTF-8 (or UTF-16): nothing is replaced.
Result<std::wstring> WideFromUtf8(std::string_view utf8);
Result<std::string> Utf8FromWide(std::wstring_view wide);

// The path made absolute and given the "\\?\" prefix, so that it may be longer
// than MAX_PATH; forward slashes read as backslashes. Device paths ("\\.\")
// and prefixed paths are left as they are.
Result<std::wstring> WidePath(const std::string& utf8);

}  // namespace platform

#endif
