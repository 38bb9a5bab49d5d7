/*
 * Checks Utf8FromCodePoints at each boundary between one-, two-, three- and four-byte encodings,
 * up to the highest code point, U+10FFFF.
 */
#include "platform/utf8_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8FromCodePoints, WritesEachLengthOfCharacter) {
  // Each pair sits on both sides of a length boundary; for example, U+007F is one byte and U+0080
  // is two.
  const struct {
    std::u32string points;
    std::string utf8;
  } cases[] = {
      {U"", ""},
      {U"a.de", "a.de"},
      {U"\u007F\u0080", "\x7F\xC2\x80"},
      {U"fa\u00DF", "fa\xC3\x9F"},
      {U"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},
      {U"\u4F8B\uFFFF", "\xE4\xBE\x8B\xEF\xBF\xBF"},
      {U"\U00010000\U0001F600\U0010FFFF", "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8FromCodePoints(c.points), c.utf8) << c.utf8;
}

}  // namespace
}  // namespace platform
