/*
 * Tests the UTF-8 and wide-string conversions in both directions. WideFromUtf8 and Utf8FromWide
 * refuse invalid input with an error. Widen and Narrow put U+FFFD in its place.
 */
#include "platform/utf16_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace platform {
namespace {

TEST(Utf16Text, ValidTextRoundTripsBothWays) {
  const std::pair<std::string, std::wstring> cases[] = {
      {"", L""},
      {"Tambah web", L"Tambah web"},
      {"caf\xC3\xA9 \xF0\x9F\x94\x92", L"caf\u00E9 \U0001F512"},
  };
  for (const auto& [utf8, wide] : cases) {
    const auto strict_wide = WideFromUtf8(utf8);
    ASSERT_TRUE(strict_wide.ok()) << utf8;
    EXPECT_EQ(strict_wide.value(), wide) << utf8;
    EXPECT_EQ(Widen(utf8), wide) << utf8;
    const auto strict_utf8 = Utf8FromWide(wide);
    ASSERT_TRUE(strict_utf8.ok()) << utf8;
    EXPECT_EQ(strict_utf8.value(), utf8);
    EXPECT_EQ(Narrow(wide), utf8);
  }
}

// Names must round-trip or fail; text for the screen keeps what it can.
TEST(Utf16Text, NamesRefuseWhatIsNotValidAndShownTextReplacesIt) {
  // \xC3 starts a two-byte sequence, but '(' is not a continuation byte.
  EXPECT_FALSE(WideFromUtf8("a\xC3(").ok());
  EXPECT_EQ(Widen("a\xC3("), L"a\uFFFD(");
  const std::wstring lone_surrogate{L'\xD800', L'x'};
  EXPECT_FALSE(Utf8FromWide(lone_surrogate).ok());
  EXPECT_EQ(Narrow(lone_surrogate), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace platform
