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
  EXPECT_EQ(check.error, c.error) << c.item;
  if (c.error == ItemError::kNone) {
    EXPECT_EQ(check.hosts_text, c.hosts_text) << c.item;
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
        // beyond that, a name's many spellings all give the one form browsers look up:
        // full-width forms, dots and case, ignored and deviation characters;
        // the Linux and Windows builds each pass these rows
        ItemCase{"\xef\xbd\x97\xef\xbd\x97\xef\xbd\x97\xef\xbc\x8e"
                 "b\xc3\xbc"
                 "cher\xef\xbc\x8e"
                 "de",
                 ItemError::kNone, "www.xn--bcher-kva.de"},
        ItemCase{"\xe4\xbe\x8b\xe3\x81\x88\xe3\x80\x82\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88", ItemError::kNone,
                 "xn--r8jz45g.xn--zckzah"},  // ideographic full stop
        ItemCase{"\xce\xb2\xcf\x8c\xce\xbb\xce\xbf\xcf\x82.com", ItemError::kNone,
                 "xn--nxasmm1c.com"},  // final sigma kept
        ItemCase{"\xce\x92\xce\x8c\xce\x9b\xce\x9f\xce\xa3.com", ItemError::kNone, "xn--nxasmq6b.com"},
        ItemCase{"\xd0\x9f\xd0\xa0\xd0\x98\xd0\x9c\xd0\x95\xd0\xa0.\xd0\xa0\xd0\xa4", ItemError::kNone,
                 "xn--e1afmkfd.xn--p1ai"},
        ItemCase{"\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa.il", ItemError::kNone, "xn--5dbqzzl.il"},
        ItemCase{"\xc4\xb0stanbul.tr", ItemError::kNone, "xn--istanbul-o0e.tr"},  // dotted capital I
        ItemCase{"\xef\xac\x81.com", ItemError::kNone, "fi.com"},                 // ligature
        ItemCase{"\xe2\x85\xab\xc3\xbc.de", ItemError::kNone, "xn--xii-joa.de"},  // Roman numeral
        ItemCase{"e\xcc\x81.com", ItemError::kNone, "xn--9ca.com"},               // combining accent
        ItemCase{"b\xc3\xbc\xc2\xad"
                 "cher.de",
                 ItemError::kNone, "xn--bcher-kva.de"},                            // soft hyphen
        ItemCase{"\xc3\xbc\xe2\x80\x8bx.com", ItemError::kNone, "xn--x-dha.com"},  // zero-width space
        ItemCase{"\xc3\xbc\xe2\x80\x8dx.com", ItemError::kNone, "xn--x-dha.com"},  // joiner, no virama
        ItemCase{"a\xe0\xa4\x95\xe0\xa5\x8d\xe2\x80\x8d.com", ItemError::kNone, "xn--a-uud2o090g.com"},
        ItemCase{"\xe2\x98\x83.com", ItemError::kNone, "xn--n3h.com"},             // a symbol: transitional
        ItemCase{"\xc3\x9f\xe2\x98\x83.com", ItemError::kNone, "xn--ss-gsx.com"},  // so "\xc3\x9f" becomes "ss"
        ItemCase{"\xc3\xbc.xn--bcher-kva.de", ItemError::kNone, "xn--tda.xn--bcher-kva.de"},
        ItemCase{"\xc3\xbc..de", ItemError::kNone, "xn--tda..de"},
        // and refused alike
        ItemCase{"\xc3\xbc.xn--abc.de", ItemError::kNoAsciiForm, ""},  // not a valid encoding
        ItemCase{"\xc3\xbc.xn--ss-.de", ItemError::kNoAsciiForm, ""},
        ItemCase{"-b\xc3\xbc"
                 "cher.de",
                 ItemError::kNoAsciiForm, ""},
        ItemCase{"\xc3\xbc.ab--c.de", ItemError::kNoAsciiForm, ""},
        ItemCase{"\xc3\xbc.\xcc\x81.de", ItemError::kNoAsciiForm, ""},       // leading combining mark
        ItemCase{"\xee\x80\x80.com", ItemError::kNoAsciiForm, ""},           // private use
        ItemCase{"\xcd\xb8.com", ItemError::kNoAsciiForm, ""},               // unassigned
        ItemCase{"\xc3\xbc\xe2\x80\x8ex.com", ItemError::kNoAsciiForm, ""},  // direction mark
        ItemCase{"\xc3\xbc\xe2\x80\xa8x.com", ItemError::kNoAsciiForm, ""},  // line separator
        ItemCase{"b\xc3\xbc\xef\xbc\x83"
                 "cher.de",
                 ItemError::kHash, ""},                                      // full-width # in a name
        ItemCase{"\xc3\xbc\xe3\x80\x80x.com", ItemError::kNoAsciiForm, ""},  // ideographic space
        // a host name's length bounds, as typed and in the ASCII form
        ItemCase{Labels(4, 62) + "a", ItemError::kNone, Labels(4, 62) + "a"},  // 253
        ItemCase{Labels(4, 62) + "ab", ItemError::kTooLong, ""},
        ItemCase{std::string(63, 'a') + ".com", ItemError::kNone, std::string(63, 'a') + ".com"},
        ItemCase{std::string(64, 'a') + ".com", ItemError::kLabelTooLong, ""},
        ItemCase{"x.com " + std::string(64, 'a'), ItemError::kLabelTooLong, ""},
        // two names of 130 characters in their ASCII form, 101 as typed
        ItemCase{Repeated("\xc3\xbc.", 16) + "de " + Repeated("\xc3\xbc.", 16) + "de", ItemError::kTooLong, ""},
        // 163 characters (323 bytes) as typed, 187 in the ASCII form: counted in characters
        ItemCase{Repeated(Repeated("\xc3\xa4", 40) + ".", 3) + Repeated("\xc3\xa4", 40), ItemError::kNone,
                 Repeated("xn--4ca" + std::string(39, 'a') + ".", 3) + "xn--4ca" + std::string(39, 'a')},
        ItemCase{Repeated("\xc3\xa4", 254), ItemError::kTooLong, ""},
        // look-alikes no conversion maps: fraction and division slash; small forms
        ItemCase{"www.example.com\xe2\x81\x84page", ItemError::kSlash, ""},
        ItemCase{"www.example.com\xe2\x88\x95page", ItemError::kSlash, ""},
        ItemCase{"a.com\xef\xb9\x95"
                 "80",
                 ItemError::kColon, ""},
        ItemCase{"a\xef\xb9\x9f"
                 "b.com",
                 ItemError::kHash, ""}));

TEST(ValidateItemMessage, NamesTheControlCharacterAndItsPlace) {
  const ItemCheck check = ValidateItem("ab\ncd");
  EXPECT_NE(check.message.find("0x0A"), std::string::npos) << check.message;
  EXPECT_NE(check.message.find("position 3"), std::string::npos) << check.message;
}

}  // namespace
}  // namespace site_filter
