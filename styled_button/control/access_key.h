// The access key a caption gives: the character after the first lone "&".
#pragma once

#include <string>
#include <string_view>

namespace styled_button {

// The key in lower case (UTF-8, one character), or "" when the caption gives none.
// Only the first two ampersand places are looked at: "&&" stands for one "&".
std::string AccessKeyOf(std::string_view caption);

}  // namespace styled_button
