#include "site_filter/item_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace site_filter {
namespace {

using namespace std::string_literals;

struct ItemCase {
  std::string item;
  ItemError error;
  std::string hosts_text;  // when accepted
};

// `count` labels of `length` letters, each followed by a dot.
std::string Labels(int count, std::size_t length) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(length, 'a') + ".";
  return text;
}

std::string Repeated(const std::string& part, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += part;
  return text;
}

class ValidateItemTest : public testing::TestWithParam<ItemCase> {};

TEST_P(ValidateItemTest, AcceptsOrRefuses) {
  const ItemCase& c = GetParam();
  const ItemCheck check = ValidateItem(c.item);
  EXPECT_EQ(check.error, c.error);
  if (c.error == ItemError::kNone) {
    EXPECT_EQ(check.hosts_text, c.hosts_text);
    EXPECT_TRUE(check.message.empty());
  } else {
    EXPECT_FALSE(check.message.empty());
  }
  // The writer's shortcut for whole lists agrees with the full check.
  EXPECT_EQ(WrittenAsTyped(c.item), c.error == ItemError::kNone && c.hosts_text == c.item);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ValidateItemTest,
    testing::Values(
        // ASCII is written exactly as typed, spaces and case included
        ItemCase{"www.example.com", ItemError::kNone, "www.example.com"}, ItemCase{"", ItemError::kNone, ""},
        ItemCase{"  WWW.Example.COM ", ItemError::kNone, "  WWW.Example.COM "},
        ItemCase{"a.com b.com", ItemError::kNone, "a.com b.com"},
        ItemCase{"under_score.-dash", ItemError::kNone, "under_score.-dash"},
        // anything that ends or splits a hosts line
        ItemCase{"a.com\nb.com", ItemError::kControlCharacter, ""},
        ItemCase{"a.com\r", ItemError::kControlCharacter, ""},
        ItemCase{"a.com\0evil"s, ItemError::kControlCharacter, ""},
        ItemCase{"a.com\tb.com", ItemError::kControlCharacter, ""}, ItemCase{"\x1f", ItemError::kControlCharacter, ""},
        ItemCase{"a\x7f", ItemError::kControlCharacter, ""}, ItemCase{"a.com/page", ItemError::kSlash, ""},
        ItemCase{"a.com:8080", ItemError::kColon, ""}, ItemCase{"::1", ItemError::kColon, ""},
        ItemCase{"a.com # note", ItemError::kHash, ""},
        // international names get the form resolvers match, name by name
        ItemCase{"b\xc3\xbc"
                 "cher.de",
                 ItemError::kNone, "xn--bcher-kva.de"},
        ItemCase{"B\xc3\x9c"
                 "CHER.de",
                 ItemError::kNone, "xn--bcher-kva.de"},
        ItemCase{"fa\xc3\x9f.de", ItemError::kNone, "xn--fa-hia.de"},
        ItemCase{"x.com  b\xc3\xbc"
                 "cher.de",
                 ItemError::kNone, "x.com  xn--bcher-kva.de"},
        // and those without such a form are refused
        ItemCase{"\xff.com", ItemError::kNoAsciiForm, ""}, ItemCase{"ok.com b\xc3", ItemError::kNoAsciiForm, ""},
        ItemCase{"\xc3\xbc" + std::string(70, 'a') + ".com", ItemError::kNoAsciiForm, ""},
        // look-alikes that the conversion turns into refused characters, and
        // characters the strict rules would silently drop
        ItemCase{"a\xef\xbc\x83"
                 "b.com",
                 ItemError::kHash, ""},  // full-width #
        ItemCase{"a.com\xef\xbc\x8f"
                 "x",
                 ItemError::kSlash, ""},  // full-width /
        ItemCase{"a.com\xef\xbc\x9a"
                 "80",
                 ItemError::kColon, ""},  // full-width :
        ItemCase{"a.com\xc2\xa0"
                 "b.com",
                 ItemError::kNoAsciiForm, ""},                   // no-break space
        ItemCase{"\xc3\xbc_x.de", ItemError::kNoAsciiForm, ""},  // "_" would be dropped
        // a host name's length bounds, as typed and in the ASCII form
        ItemCase{Labels(4, 62) + "a", ItemError::kNone, Labels(4, 62) + "a"},  // 253
        ItemCase{Labels(4, 62) + "ab", ItemError::kTooLong, ""},
        ItemCase{std::string(63, 'a') + ".com", ItemError::kNone, std::string(63, 'a') + ".com"},
        ItemCase{std::string(64, 'a') + ".com", ItemError::kLabelTooLong, ""},
        ItemCase{"x.com " + std::string(64, 'a'), ItemError::kLabelTooLong, ""},
        // two names of 130 characters in their ASCII form, 101 as typed
        ItemCase{Repeated("\xc3\xbc.", 16) + "de " + Repeated("\xc3\xbc.", 16) + "de", ItemError::kTooLong, ""}));

TEST(ValidateItemMessage, NamesTheControlCharacterAndItsPlace) {
  const ItemCheck check = ValidateItem("ab\ncd");
  EXPECT_NE(check.message.find("0x0A"), std::string::npos) << check.message;
  EXPECT_NE(check.message.find("position 3"), std::string::npos) << check.message;
}

}  // namespace
}  // namespace site_filter
