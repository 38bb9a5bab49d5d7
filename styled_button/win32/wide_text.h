// The control keeps its texts in UTF-8; Win32's W functions take UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace styled_button {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace styled_button
