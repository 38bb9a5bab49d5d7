// The windows' texts are UTF-8 in the cores and UTF-16 in the Win32 calls.
#pragma once

#include <string>
#include <string_view>

namespace forms {

std::wstring Widen(std::string_view utf8);
// A lone surrogate, which UTF-8 cannot hold, becomes U+FFFD.
std::string Narrow(std::wstring_view utf16);

}  // namespace forms
