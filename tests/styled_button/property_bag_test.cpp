/*
 * Checks the property bag and its text form: key lookup that ignores case, typed reads with
 * fallbacks, base64, the per-value and whole-bag text formats with their error messages, and the
 * persisted-property defaults. Values go into a bag with Write, become text with FormatBagValue or
 * FormatBagText and come back through ParseBagValue or ParseBagText, which return either a value
 * or an error message. The last tests cover read and write defaults, including system colors read
 * when asked for.
 */
#include <gtest/gtest.h>

#include "styled_button/persistence/bag_text_format.h"
#include "styled_button/persistence/base64.h"
#include "styled_button/persistence/persisted_properties.h"
#include "styled_button/persistence/property_bag.h"

namespace styled_button {
namespace {

// A 3 by 2 picture whose pixels include fully clear, nearly clear and half alpha, so a round trip
// must keep every alpha byte.
Picture SamplePicture(PictureKind kind, bool alpha) {
  return Picture{kind, 3, 2, {0xFF102030, 0x80FFFFFF, 0x00000000, 0xFFABCDEF, 0x01020304, 0xFEDCBA98}, alpha};
}

// Writing "CAPTION" replaces the value but keeps the first spelling and position, so the bag holds
// two entries, not three.
TEST(PropertyBag, MatchesKeysInAnyCaseAndKeepsWriteOrder) {
  PropertyBag bag;
  bag.Write("Caption", std::string("Tambah"));
  bag.Write("buttonstyle", std::int32_t{8});
  bag.Write("CAPTION", std::string("Hapus"));
  ASSERT_EQ(bag.Entries().size(), 2u);
  EXPECT_EQ(bag.Entries()[0].first, "Caption");
  EXPECT_EQ(bag.ReadString("caption", "x"), "Hapus");
  EXPECT_EQ(bag.ReadInt("ButtonStyle", 1), 8);
}

// An entry of another type reads as the fallback, just as an absent key does.
TEST(PropertyBag, AbsentKeyOrOtherTypeReadsTheFallback) {
  PropertyBag bag;
  bag.Write("Caption", std::int32_t{5});
  EXPECT_EQ(bag.ReadString("Caption", "kovabutton"), "kovabutton");
  EXPECT_EQ(bag.ReadInt("Mode", 2), 2);
  EXPECT_TRUE(bag.ReadBool("Enabled", true));
}

// Lengths 0 to 6 reach every remainder modulo 3 at least twice. The bad texts cover a length not
// divisible by four, padding inside the data, a character outside the alphabet, padding only, and
// data after padding.
TEST(Base64, RoundTripsEveryPaddingLengthAndRejectsMalformedText) {
  for (std::size_t n = 0; n < 7; ++n) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(250 - 37 * i));
    const auto decoded = DecodeBase64(EncodeBase64(bytes));
    ASSERT_TRUE(decoded.has_value()) << n;
    EXPECT_EQ(*decoded, bytes) << n;
  }
  EXPECT_EQ(EncodeBase64({'M', 'a'}), "TWE=");
  for (const char* bad : {"TWE", "TW=E", "T=WE", "TWE*", "====", "TQ==TWE="}) {
    EXPECT_FALSE(DecodeBase64(bad).has_value()) << bad;
  }
}

TEST(BagTextFormat, EachKindRoundTripsThroughOneText) {
  struct Case {
    std::string key;
    BagValue value;
    // Used for values whose text holds line breaks or base64 and is checked only by the round
    // trip.
    std::string text;  // empty: not checked
  };
  // Every attribute set away from the default, so each must appear in the text.
  const FontSpec bold{"MS Sans Serif", 8.25, 700, true, true, true, 2, 0};
  // Colors print as 0x with eight hex digits, keeping a system-color reference as it is. A font
  // with default attributes prints only face and size. An empty Picture prints as "none".
  const std::vector<Case> cases = {
      {"Enabled", false, "False"},
      {"ShowFocusRect", true, "True"},
      {"ButtonStyle", std::int32_t{8}, "8"},
      {"Mode", std::int32_t{-3}, "-3"},
      {"MousePointer", std::int32_t{99}, "99"},
      {"PictureOpacity", std::int32_t{128}, "128"},
      {"BackColor", std::int32_t{0xE0E0E0}, "0x00E0E0E0"},
      {"ForeColor", static_cast<std::int32_t>(0x80000012u), "0x80000012"},
      {"Caption", std::string("Tambah &web"), "Tambah &web"},
      {"ToolTip", std::string("two\nlines; x=1"), ""},
      {"Font", FontSpec{"Tahoma", 8.25, 400, false, false, false, 0, 0}, "Tahoma; 8.25pt"},
      {"Font", bold, "MS Sans Serif; 8.25pt; weight 700; charset 2; italic; underline; strikeout"},
      {"MouseIcon", Picture{}, "none"},
      {"PictureNormal", SamplePicture(PictureKind::Bitmap, false), ""},
      {"PictureHot", SamplePicture(PictureKind::Bitmap, true), ""},
      {"PictureDown", SamplePicture(PictureKind::Icon, false), ""},
  };
  for (const Case& c : cases) {
    const std::string text = FormatBagValue(c.key, c.value);
    if (!c.text.empty()) {
      EXPECT_EQ(text, c.text) << c.key;
    }
    const ParseResult<BagValue> back = ParseBagValue(c.key, text);
    ASSERT_TRUE(back.ok()) << c.key << ": " << back.error();
    EXPECT_EQ(back.value(), c.value) << c.key << " " << text;
  }
}

// Booleans also read as true in any case, -1 and 0; colors read as decimal, whole numbers as hex,
// and fonts with spaces around the parts and no pt unit. Keys match in any case here too.
TEST(BagTextFormat, ReadsTheOtherSpellingsOfNumbersAndBooleans) {
  const std::vector<std::tuple<std::string, std::string, BagValue>> cases = {
      {"enabled", "true", true},
      {"Enabled", "-1", true},
      {"Enabled", "0", false},
      {"backcolor", "16777215", 0xFFFFFF},
      {"ButtonStyle", "0x8", 8},
      {"Caption", "", std::string()},
      {"Font", " Tahoma ;8.25 ; weight 700", FontSpec{"Tahoma", 8.25, 700, false, false, false, 0, 0}},
  };
  for (const auto& [key, text, expected] : cases) {
    const ParseResult<BagValue> parsed = ParseBagValue(key, text);
    ASSERT_TRUE(parsed.ok()) << key << "=" << text << ": " << parsed.error();
    EXPECT_EQ(parsed.value(), expected) << key << "=" << text;
  }
}

// Messages are matched as substrings, so each checks only the telling part. MousePointer is held
// to 16 bits and PictureOpacity to a byte. "AAAAAA==" decodes to 4 bytes while 2x1 needs 8, four
// bytes a pixel.
TEST(BagTextFormat, BadValuesGiveAMessageNamingTheProblem) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"Color", "1", "unknown property key \"Color\""},
      {"Enabled", "yes", "Enabled: True or False expected, found \"yes\""},
      {"ButtonStyle", "8.5", "a whole number expected"},
      {"ButtonStyle", "99999999999", "out of range"},
      {"MousePointer", "40000", "a 16-bit number 40000 is out of range -32768 to 32767"},
      {"PictureOpacity", "256", "a byte 256 is out of range 0 to 255"},
      {"BackColor", "0x1FFFFFFFF", "out of range"},
      {"BackColor", "0x", "a color expected"},
      {"Font", "Tahoma", "font: face and size expected"},
      {"Font", "; 8pt", "the face name is empty"},
      {"Font", "Tahoma; 0pt", "a size in points"},
      {"Font", "Tahoma; big", "a size in points"},
      {"Font", "Tahoma; 8pt; bolder", "unknown attribute \"bolder\""},
      {"Font", "Tahoma; 8pt; weight 5000", "weight 5000 is out of range"},
      {"PictureNormal", "bitmap 2x2", "\"<kind> <width>x<height> <base64>\" expected"},
      {"PictureNormal", "jpeg 1x1 AAAAAA==", "kind bitmap, bitmap-alpha or icon expected"},
      {"PictureNormal", "bitmap 1by1 AAAAAA==", "size as <width>x<height> expected"},
      {"PictureNormal", "bitmap 0x1 AAAAAA==", "width 0 is out of range"},
      {"PictureNormal", "bitmap 1x99999 AAAAAA==", "height 99999 is out of range"},
      {"PictureNormal", "bitmap 1x1 AAAA*A==", "not valid base64"},
      {"PictureNormal", "bitmap 2x1 AAAAAA==", "holds 4 bytes, 8 expected for 2x1"},
  };
  for (const auto& [key, text, message] : cases) {
    const ParseResult<BagValue> parsed = ParseBagValue(key, text);
    ASSERT_FALSE(parsed.ok()) << key << "=" << text;
    EXPECT_NE(parsed.error().find(message), std::string::npos) << parsed.error();
  }
}

// "ButtonStyle=8\n" is 14 characters, so searching for a line break from 14 finds the end of the
// Caption line and the substring is the first two lines. Backslash, tab, CR and LF are escaped,
// and entries keep write order.
TEST(BagTextFormat, WholeBagRoundTripsWithLineBreaksInTexts) {
  PropertyBag bag;
  bag.Write("ButtonStyle", std::int32_t{8});
  bag.Write("Caption", std::string("back\\slash\tand\r\nbreak"));
  bag.Write("Font", FontSpec{"Tahoma", 9, 400, false, false, false, 0, 0});
  bag.Write("PictureNormal", SamplePicture(PictureKind::Icon, false));
  bag.Write("ColorScheme", std::int32_t{3});
  const std::string text = FormatBagText(bag);
  EXPECT_EQ(text.substr(0, text.find('\n', 14) + 1), "ButtonStyle=8\nCaption=back\\\\slash\\tand\\r\\nbreak\n");
  const ParseResult<PropertyBag> back = ParseBagText(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value(), bag);
}

// Lines are counted across CRLF and blank lines, repeated keys are found without regard to case,
// and a backslash at the very end is an error like an unknown escape.
TEST(BagTextFormat, BadBagTextNamesTheLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ButtonStyle=8\nCaption\n", "line 2: Key=value expected"},
      {"Caption=a\r\n\r\ncaption=b\r\n", "line 3: key \"caption\" repeated"},
      {"Caption=a\\q\n", "line 1: a \\ must be followed by"},
      {"Caption=a\\", "line 1: a \\ must be followed by"},
      {"Mode=x\n", "line 1: Mode: a whole number expected"},
  };
  for (const auto& [text, message] : cases) {
    const ParseResult<PropertyBag> parsed = ParseBagText(text);
    ASSERT_FALSE(parsed.ok()) << text;
    EXPECT_NE(parsed.error().find(message), std::string::npos) << parsed.error();
  }
}

// A cut text may still be a valid bag, so a prefix only has to parse or give a nonempty message.
TEST(BagTextFormat, EveryPrefixOfAValidBagEitherParsesOrFailsCleanly) {
  PropertyBag bag;
  bag.Write("Font", FontSpec{"Tahoma", 8.25, 700, true, false, false, 0, 0});
  bag.Write("PictureNormal", SamplePicture(PictureKind::Bitmap, true));
  bag.Write("BackColor", static_cast<std::int32_t>(0x8000000Fu));
  bag.Write("ToolTip", std::string("a\nb"));
  const std::string text = FormatBagText(bag);
  for (std::size_t n = 0; n <= text.size(); ++n) {
    const ParseResult<PropertyBag> parsed = ParseBagText(text.substr(0, n));
    if (!parsed.ok()) {
      EXPECT_FALSE(parsed.error().empty()) << n;
    }
  }
  EXPECT_TRUE(ParseBagText(text).ok());
}

// The read default and the write default differ, so a caption equal to either, or any other, is
// always written.
TEST(PersistedProperties, CaptionReadsAndWritesWithDifferentDefaultsWithoutLosingACaption) {
  const platform::SystemColors colors = platform::SystemColors::Fixed();
  const DefaultsContext ctx{FontSpec{}, colors};
  const PersistedProperty* caption = FindPersistedProperty("caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(ReadDefault(*caption, ctx), BagValue(std::string("kovabutton")));
  EXPECT_EQ(WriteDefault(*caption, ctx), BagValue(std::string("kovabutton1")));
  // Left out, "kovabutton1" would come back as "kovabutton": so it is written.
  for (const char* text : {"kovabutton1", "kovabutton", "Tambah"}) {
    EXPECT_FALSE(OmittedOnWrite(*caption, std::string(text), ctx)) << text;
  }
  // CaptionEffects has no write default, so even 0 is written.
  const PersistedProperty* effects = FindPersistedProperty("CaptionEffects");
  ASSERT_NE(effects, nullptr);
  EXPECT_FALSE(WriteDefault(*effects, ctx).has_value());
  EXPECT_FALSE(OmittedOnWrite(*effects, std::int32_t{0}, ctx));
}

// Colors are changed after the context is built, and the expectations need the defaults to reflect
// those changes.
TEST(PersistedProperties, SystemColorDefaultsAreTakenAtTheMoment) {
  platform::SystemColors colors = platform::SystemColors::Fixed();
  const DefaultsContext ctx{FontSpec{}, colors};
  const PersistedProperty* back = FindPersistedProperty("BackColor");
  const PersistedProperty* tip = FindPersistedProperty("TooltipBackColor");
  const PersistedProperty* hover = FindPersistedProperty("ForeColorHover");
  colors.Set(platform::kColorButtonFace, 0x112233);
  colors.Set(platform::kColorInfoBack, 0x445566);
  colors.Set(platform::kColorButtonText, 0x778899);
  EXPECT_EQ(ReadDefault(*back, ctx), BagValue(std::int32_t{0x112233}));
  EXPECT_EQ(ReadDefault(*tip, ctx), BagValue(std::int32_t{0x445566}));
  EXPECT_EQ(WriteDefault(*hover, ctx), BagValue(std::int32_t{0x778899}));
  // A system-color reference never equals the RGB default, so it is kept.
  EXPECT_FALSE(OmittedOnWrite(*back, static_cast<std::int32_t>(0x8000000Fu), ctx));
  // An RGB value equal to the current button face default is left out.
  EXPECT_TRUE(OmittedOnWrite(*back, std::int32_t{0x112233}, ctx));
}

}  // namespace
}  // namespace styled_button
