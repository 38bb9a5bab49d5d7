// The windows hand their text to the cores as UTF-8 (valid: a toolkit's
// conversion makes it so); these count and walk it as the windows do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The number of UTF-16 units that write the text: how Qt's and Win32's text
// boxes count its characters, a character beyond U+FFFF counting two.
std::size_t Utf16Length(std::string_view utf8);

// The text's characters (code points), each as its UTF-8 bytes: a lead byte
// and the continuation bytes after it.
std::vector<std::string_view> Utf8Characters(std::string_view utf8);

// The code points written in UTF-8. The caller passes Unicode scalar values
// (no surrogates, nothing beyond U+10FFFF), as a decoder that checked them
// gives.
std::string Utf8FromCodePoints(std::u32string_view points);

}  // namespace platform
