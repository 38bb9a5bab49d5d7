// Windows only: UTF-8, the text of every layer, as the UTF-16 that the W
// functions take, and back. The one conversion every Windows file uses.
#pragma once

#ifdef _WIN32

#include <optional>
#include <string>
#include <string_view>

#include "platform/system_error.h"

namespace platform {

// The system's conversions between a code page (UTF-8's too) and UTF-16, with the
// flags MultiByteToWideChar and WideCharToMultiByte take; no value where the system
// refuses the text. `used_default`, where given, tells whether a character had no
// place in the code page.
std::optional<std::wstring> WideFromCodePage(unsigned code_page, unsigned long flags, std::string_view text);
std::optional<std::string> CodePageFromWide(unsigned code_page, unsigned long flags, std::wstring_view wide,
                                            bool* used_default = nullptr);

// For names that must round-trip (paths, host names): no value for text that is
// not valid UTF-8 (or UTF-16), as nothing may be replaced.
Result<std::wstring> WideFromUtf8(std::string_view utf8);
Result<std::string> Utf8FromWide(std::wstring_view wide);

// For text shown or typed (captions, titles, messages, list items): what is not
// valid shows as U+FFFD rather than losing the whole text.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace platform

#endif
