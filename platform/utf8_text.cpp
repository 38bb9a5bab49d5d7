/*
 * Counts and splits UTF-8 by byte class: a byte of the form 10xxxxxx continues a character, and
 * any other byte starts one. The counting and splitting trust the input to be valid, while
 * Utf8FromCodePoints picks a 1 to 4 byte form by the code point's range.
 */
#include "platform/utf8_text.h"

namespace platform {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A lead byte of four: a character beyond U+FFFF, written in UTF-16 as a pair.
bool LeadsFourBytes(char byte) { return static_cast<unsigned char>(byte) >= 0xF0; }

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (const char byte : utf8) {
    // Each lead byte adds one unit, or two for a four-byte lead: "a€😀" (1+3+4 bytes) counts 1+1+2
    // = 4.
    if (IsContinuation(byte)) continue;
    units += LeadsFourBytes(byte) ? 2 : 1;
  }
  return units;
}

std::vector<std::string_view> Utf8Characters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  std::size_t start = 0;
  while (start < utf8.size()) {
    // A character runs from its lead byte up to the next byte that is not a continuation, so a
    // stray continuation byte at the start becomes a character of its own.
    std::size_t end = start + 1;
    while (end < utf8.size() && IsContinuation(utf8[end])) ++end;
    characters.push_back(utf8.substr(start, end - start));
    start = end;
  }
  return characters;
}

std::string Utf8FromCodePoints(std::u32string_view points) {
  std::string utf8;
  for (const char32_t c : points) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      // For U+00E9, 0xC0|0x03 gives 0xC3 and 0x80|0x29 gives 0xA9.
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (c >> 18));
      utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

}  // namespace platform
