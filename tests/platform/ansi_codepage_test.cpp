#include "platform/ansi_codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct Pair {
  std::string utf8, ansi;
};

TEST(AnsiCodePage, ConvertsBothWays) {
  const Pair pairs[] = {
      {"", ""},
      {"secret 123", "secret 123"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"caf\xC3\xA9", "caf\xE9"},                                              // e acute
      {"\xE2\x82\xAC", "\x80"},                                                // euro sign
      {"\xC5\xB8\xC3\xBF", "\x9F\xFF"},                                        // Y and y with diaeresis
      {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},                              // curly quotes
      {std::string(1000, 'x') + "\xC3\xA9", std::string(1000, 'x') + "\xE9"},  // longer than one chunk
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(Utf8ToAnsi(p.utf8), p.ansi) << p.utf8;
    EXPECT_EQ(AnsiToUtf8(p.ansi), p.utf8) << p.utf8;
  }
}

TEST(AnsiCodePage, GivesNoValueForCharactersWithoutAForm) {
  for (const std::string utf8 : {"\xD0\x96", "x\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xC3", "\xFF\xFE"}) {
    EXPECT_FALSE(Utf8ToAnsi(utf8)) << utf8;  // Cyrillic, CJK, emoji, cut short, not UTF-8
  }
  for (const std::string ansi : {"\x81", "ok\x8D", "\x8F", "\x90", "\x9D"}) {
    EXPECT_FALSE(AnsiToUtf8(ansi)) << ansi;  // bytes the code page leaves undefined
  }
}

}  // namespace
}  // namespace platform
