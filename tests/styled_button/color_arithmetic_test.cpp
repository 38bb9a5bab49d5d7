/*
 * Checks the channel arithmetic that painters apply to colors, the lookup of system colors in a
 * fixed table, and the effect tables and rest state of a new ButtonRecord.
 */
#include <gtest/gtest.h>

#include "platform/system_colors.h"
#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/record/button_record.h"

namespace styled_button {
namespace {

struct ShiftCase {
  Color c;
  float f;
  Color expected;
};

// Every channel moves by 255 × f, rounded, and is capped at 255 going up and at 0 going down. For
// 0xCA9E61 by 0.3: 0xCA + 77 caps at 0xFF, 0x9E + 77 = 0xEB, 0x61 + 77 = 0xAE. The kNoColor case
// shows red is the low byte: 255 - 26 = 0xE5.
TEST(ShiftChannels, MovesEveryChannelAndClampsOnlyInItsDirection) {
  const ShiftCase cases[] = {
      {0x808080, 0.1f, 0x9A9A9A},
      {0x808080, -0.1f, 0x666666},
      {0xFFFFFF, 0.2f, 0xFFFFFF},
      {0x000000, -0.2f, 0x000000},
      {0x123456, 0.0f, 0x123456},
      {0xFFFFFF, -0.34f, 0xA8A8A8},
      {0xCA9E61, 0.3f, 0xFFEBAE},
      {0xD4D4D4, 0.06f, 0xE3E3E3},
      {0xBA9EA0, 0.15f, 0xE0C4C6},
      // an unresolved color reads as R = 255, G = 0, B = 0
      {kNoColor, -0.1f, 0x0000E5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShiftChannels(c.c, c.f), c.expected) << std::hex << c.c << " by " << c.f;
  }
}

// The amount is the same in both directions: black shifted by f and white shifted by -f each move
// that far from where they start.
TEST(ShiftChannels, AmountsOfThePaintersFractions) {
  const std::pair<float, int> amounts[] = {
      {0.01f, 3},  {0.02f, 5},  {0.03f, 8},  {0.04f, 10}, {0.05f, 13}, {0.06f, 15}, {0.07f, 18}, {0.08f, 20},
      {0.09f, 23}, {0.1f, 26},  {0.12f, 31}, {0.14f, 36}, {0.15f, 38}, {0.16f, 41}, {0.2f, 51},  {0.22f, 56},
      {0.23f, 59}, {0.25f, 64}, {0.3f, 77},  {0.33f, 84}, {0.34f, 87}, {0.36f, 92}, {0.4f, 102},
  };
  for (const auto& [f, amount] : amounts) {
    EXPECT_EQ(ShiftChannels(0x000000, f), JoinChannels(amount, amount, amount)) << f;
    const int down = 255 - amount;
    EXPECT_EQ(ShiftChannels(0xFFFFFF, -f), JoinChannels(down, down, down)) << -f;
  }
}

// Each channel is averaged on its own. (0 + 255) / 2 = 127.5 gives 128, 1.5 gives 2, 2.5 gives 2
// and 3.5 gives 4, because halves go to the even neighbour.
TEST(AverageColors, RoundsHalvesToEven) {
  EXPECT_EQ(AverageColors(0x000000, 0xFFFFFF), 0x808080);
  EXPECT_EQ(AverageColors(0x010101, 0x020202), 0x020202);
  EXPECT_EQ(AverageColors(0x030303, 0x020202), 0x020202);
  EXPECT_EQ(AverageColors(0x030303, 0x040404), 0x040404);
  EXPECT_EQ(AverageColors(0x0000FF, 0xFF0000), 0x800080);
}

// Plain values pass through unchanged, and SystemColor indices are read from the fixed table. An
// unknown index, a value whose high byte is 0x01, and kNoColor itself all give kNoColor.
TEST(ResolveColor, PlainValuesStaySystemColorsAreLookedUpOthersFail) {
  const auto colors = platform::SystemColors::Fixed();
  EXPECT_EQ(ResolveColor(colors, 0x123456), 0x123456);
  EXPECT_EQ(ResolveColor(colors, SystemColor(platform::kColorButtonFace)), 0xC8D0D4);
  EXPECT_EQ(ResolveColor(colors, SystemColor(platform::kColorGrayText)), 0x808080);
  EXPECT_EQ(ResolveColor(colors, SystemColor(200)), kNoColor);
  EXPECT_EQ(ResolveColor(colors, 0x01000000), kNoColor);
  EXPECT_EQ(ResolveColor(colors, kNoColor), kNoColor);
}

// A default record already holds the light and dim tables, checked at indices 0, 128, 221, 222 and
// 255.
TEST(EffectLevels, TablesOfANewRecord) {
  const ButtonRecord r;
  const std::tuple<int, int, int> rows[] = {
      {0, 0, 0}, {128, 147, 108}, {221, 253, 188}, {222, 255, 188}, {255, 255, 217}};
  for (const auto& [i, light, dim] : rows) {
    EXPECT_EQ(r.LightLevels[i], light) << i;
    EXPECT_EQ(r.DimLevels[i], dim) << i;
  }
}

// A new record is at rest: no size, menu, tooltip, picture or caption.
TEST(ButtonRecord, NewRecordIsAtRest) {
  const ButtonRecord r;
  EXPECT_EQ(r.PaintState, StateNormal);
  EXPECT_FALSE(r.PointerOver || r.ButtonHeld || r.SpaceHeld || r.HasFocus || r.DefaultButton || r.ContainerActive);
  EXPECT_FALSE(r.MenuAttached || r.MenuShowing || r.MenuNoReopen);
  EXPECT_EQ(r.AttachedMenu, 0u);
  EXPECT_EQ(r.TooltipWindow, 0u);
  EXPECT_EQ(r.W, 0);
  EXPECT_EQ(r.H, 0);
  EXPECT_FALSE(r.PictureNormal.IsSet());
  EXPECT_TRUE(r.Caption.empty());
}

}  // namespace
}  // namespace styled_button
