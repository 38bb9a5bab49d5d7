#include "platform/ansi_codepage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {
namespace {

struct Pair {
  std::string utf8, ansi;
};

struct CodePage {
  unsigned number;
  std::string name;  // as messages name it
  std::vector<Pair> pairs;
  std::vector<std::string> utf8_without_form;  // Cyrillic, CJK, emoji, cut short, not UTF-8...
  std::vector<std::string> undefined_bytes;
};

const CodePage kCodePages[] = {
    {1252,
     "Windows-1252",
     {
         {"", ""},
         {"secret 123", "secret 123"},
         {std::string("a\0b", 3), std::string("a\0b", 3)},
         {"caf\xC3\xA9", "caf\xE9"},                                              // e acute
         {"\xE2\x82\xAC", "\x80"},                                                // euro sign
         {"\xC5\xB8\xC3\xBF", "\x9F\xFF"},                                        // Y and y with diaeresis
         {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},                              // curly quotes
         {std::string(1000, 'x') + "\xC3\xA9", std::string(1000, 'x') + "\xE9"},  // longer than one chunk
     },
     {"\xD0\x96", "x\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xC3", "\xFF\xFE", "\xC2\x81"},
     {"\x81", "ok\x8D", "\x8F", "\x90", "\x9D"}},
    {1251,
     "Windows-1251",
     {
         {"secret 123", "secret 123"},
         {"\xD0\x96\xD1\x8F", "\xC6\xFF"},  // Cyrillic capital zhe, small ya
         {"\xE2\x82\xAC", "\x88"},          // euro sign
     },
     {"caf\xC3\xA9", "x\xE4\xB8\xAD", "\xC2\x98"},
     {"\x98"}},
};

// The system's own code page on Windows (Wine takes it from the locale);
// Windows-1252 elsewhere.
unsigned SystemCodePage() {
#ifdef _WIN32
  return GetACP();
#else
  return 1252;
#endif
}

const CodePage* RowsForThisSystem() {
  for (const CodePage& page : kCodePages) {
    if (page.number == SystemCodePage()) return &page;
  }
  return nullptr;
}

// A run that is to use a given code page says so, so that it cannot pass on
// another one.
TEST(AnsiCodePage, IsTheSystemsOwn) {
  const char* expected = std::getenv("OSTREL_ANSI_CODE_PAGE");
  if (expected) {
    EXPECT_EQ(SystemCodePage(), static_cast<unsigned>(std::atoi(expected)));
  }
  const CodePage* page = RowsForThisSystem();
  ASSERT_NE(page, nullptr) << "no rows for code page " << SystemCodePage();
  EXPECT_EQ(AnsiCodePage(), page->number);
  EXPECT_EQ(AnsiCodePageName(), page->name);
}

TEST(AnsiCodePage, ConvertsBothWays) {
  const CodePage* page = RowsForThisSystem();
  if (!page) GTEST_SKIP() << "no rows for code page " << SystemCodePage();
  for (const auto& p : page->pairs) {
    EXPECT_EQ(Utf8ToAnsi(p.utf8), p.ansi) << p.utf8;
    EXPECT_EQ(AnsiToUtf8(p.ansi), p.utf8) << p.utf8;
  }
}

TEST(AnsiCodePage, GivesNoValueForCharactersWithoutAForm) {
  const CodePage* page = RowsForThisSystem();
  if (!page) GTEST_SKIP() << "no rows for code page " << SystemCodePage();
  for (const std::string& utf8 : page->utf8_without_form) EXPECT_FALSE(Utf8ToAnsi(utf8)) << utf8;
  for (const std::string& ansi : page->undefined_bytes) EXPECT_FALSE(AnsiToUtf8(ansi)) << ansi;
}

}  // namespace
}  // namespace platform
