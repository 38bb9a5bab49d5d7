/*
 * Finds a caption's access key: the character after the first single ampersand, lower-cased when
 * it is one byte. A doubled ampersand is skipped once and the search moves on to the next
 * ampersand. Positions count UTF-8 characters, so a multi-byte key comes back whole.
 */
#include "styled_button/control/access_key.h"

#include <cctype>
#include <vector>

namespace styled_button {

namespace {

// The caption split into characters (UTF-8 sequences), so positions count characters.
std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> chars;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

std::string Lower(std::string_view c) {
  std::string out(c);
  // tolower works per byte, so only single-byte characters are lowered.
  if (out.size() == 1) out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
  return out;
}

std::size_t FindAmpersand(const std::vector<std::string_view>& chars, std::size_t from) {
  for (std::size_t i = from; i < chars.size(); ++i) {
    if (chars[i] == "&") return i;
  }
  return chars.size();
}

}  // namespace

std::string AccessKeyOf(std::string_view caption) {
  const std::vector<std::string_view> chars = SplitCharacters(caption);
  if (chars.size() <= 1) return "";
  const std::size_t p = FindAmpersand(chars, 0);
  if (p + 1 >= chars.size()) return "";
  if (chars[p + 1] != "&") return Lower(chars[p + 1]);
  // For "A&&B&c" the first pair is skipped and the key is "c". A second doubled ampersand, or an
  // ampersand at the end, gives no key.
  const std::size_t q = FindAmpersand(chars, p + 2);
  if (q + 1 >= chars.size()) return "";
  if (chars[q + 1] == "&") return "";
  return Lower(chars[q + 1]);
}

}  // namespace styled_button
