#include "platform/utf16_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Names must round-trip or fail; text for the screen keeps what it can.
TEST(Utf16Text, ValidTextRoundTripsAndTheRestFailsOrShowsAsReplaced) {
  struct Case {
    const char* name;
    std::string utf8;
    std::wstring wide;
    bool valid;
  };
  const Case from_utf8[] = {
      {"empty", "", L"", true},
      {"ascii", "Tambah web", L"Tambah web", true},
      {"beyond ascii", "caf\xC3\xA9 \xF0\x9F\x94\x92", L"caf\u00E9 \U0001F512", true},
      {"cut sequence", "a\xC3(", L"a\uFFFD(", false},
  };
  for (const Case& c : from_utf8) {
    const auto strict = WideFromUtf8(c.utf8);
    ASSERT_EQ(strict.ok(), c.valid) << c.name;
    if (c.valid) {
      EXPECT_EQ(strict.value(), c.wide) << c.name;
    }
    EXPECT_EQ(Widen(c.utf8), c.wide) << c.name;
  }
  const Case from_wide[] = {
      {"round trip", "caf\xC3\xA9 \xF0\x9F\x94\x92", L"caf\u00E9 \U0001F512", true},
      {"lone surrogate", "\xEF\xBF\xBDx", std::wstring{L'\xD800', L'x'}, false},
  };
  for (const Case& c : from_wide) {
    const auto strict = Utf8FromWide(c.wide);
    ASSERT_EQ(strict.ok(), c.valid) << c.name;
    if (c.valid) {
      EXPECT_EQ(strict.value(), c.utf8) << c.name;
    }
    EXPECT_EQ(Narrow(c.wide), c.utf8) << c.name;
  }
}

}  // namespace
}  // namespace platform
