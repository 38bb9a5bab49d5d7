/*
 * Checks the encoder and decoder for single labels against sample pairs, each encoded and then
 * decoded back. It also checks inputs that either side must refuse by returning no value.
 */
#include "site_filter/punycode.h"

#include <gtest/gtest.h>

namespace site_filter {
namespace {

struct PunycodeCase {
  std::u32string label;
  std::string encoded;
};

class PunycodeTest : public testing::TestWithParam<PunycodeCase> {};

TEST_P(PunycodeTest, EncodesAndDecodesBack) {
  const PunycodeCase& c = GetParam();
  // A label of only basic characters keeps the trailing delimiter, as "abc" gives "abc-".
  EXPECT_EQ(PunycodeEncode(c.label), c.encoded);
  EXPECT_EQ(PunycodeDecode(c.encoded), c.label);
}

// Samples of the encoding's own definition, and the shapes of labels we meet.
INSTANTIATE_TEST_SUITE_P(
    Samples, PunycodeTest,
    testing::Values(PunycodeCase{U"b\u00fccher", "bcher-kva"}, PunycodeCase{U"fa\u00df", "fa-hia"},
                    PunycodeCase{U"\u00fc", "tda"}, PunycodeCase{U"abc", "abc-"},
                    PunycodeCase{U"\u4ed6\u4eec\u4e3a\u4ec0\u4e48\u4e0d\u8bf4\u4e2d\u6587", "ihqwcrb4cv8a8dqg056pqjye"},
                    PunycodeCase{U"3\u5e74B\u7d44\u91d1\u516b\u5148\u751f", "3B-ww4c5e180e575a65lsy2b"},
                    PunycodeCase{U"\U0001F600", "e28h"}));

TEST(PunycodeDecodeTest, RefusesWhatNoLabelEncodesTo) {
  // Each text breaks the encoding in a different way: a byte outside ASCII, a character that is no
  // digit of the encoding, and a digit run that no label decodes from.
  for (const char* text : {"b\xc3\xbc-kva", "bcher-kv!", "99999999999999"}) {
    EXPECT_FALSE(PunycodeDecode(text).has_value()) << text;
  }
}

TEST(PunycodeEncodeTest, RefusesACodePointBeyondUnicode) {
  // 0x110000 is one past 0x10FFFF, the last Unicode code point.
  EXPECT_FALSE(PunycodeEncode(std::u32string{U'a', static_cast<char32_t>(0x110000)}).has_value());
}

}  // namespace
}  // namespace site_filter
