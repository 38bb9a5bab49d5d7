/*
 * Pixel tests for RepaintFace and ApplyStyleDefaults. They cover the warm-bands style's row colors
 * by height, paint state and checked value, when its border is drawn, how checked buttons are
 * forced down, face clearing and geometry refresh, the themed style's fallback when themes are
 * off, and the per-style back color, text color, focus rectangle and push-on-hover defaults.
 */
#include <gtest/gtest.h>

#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/painters/style_defaults.h"
#include "support/paint_fixture.h"

namespace styled_button {
namespace {

using testing::PaintFixture;

constexpr Color kWarm = 0xFFD1AD;    // the default warm BackColor
constexpr Color kBorder = 0xA87A56;  // shift(kWarm, -0.34)

// The color of face row `y` one pixel inside the left border.
struct RowCase {
  const char* name;
  int height;
  int state;
  bool checked;
  bool pointerOver;
  Color back;
  std::vector<std::pair<int, Color>> rows;
};

TEST(PaintWarmBands, BandsByHeightStateAndCheck) {
  const RowCase cases[] = {
      {"normal, H 25: upper 0-8, lower 9-24",
       25,
       StateNormal,
       false,
       false,
       kWarm,
       {{0, kBorder}, {1, 0xFFF1DD}, {4, 0xFFE7CC}, {8, 0xFFDAB6}, {9, kWarm}, {23, 0xFFD8B4}, {24, kBorder}}},
      {"normal, H 27: upper 0-9, lower 10-26",
       27,
       StateNormal,
       false,
       false,
       kWarm,
       {{9, 0xFFDAB6}, {10, kWarm}, {25, 0xFFD8B4}, {26, kBorder}}},
      {"H 1: only the lower band, under the border", 1, StateNormal, false, false, kWarm, {{0, kBorder}}},
      {"white face: plain white in a grey border",
       25,
       StateNormal,
       false,
       false,
       0xFFFFFF,
       {{0, 0xA8A8A8}, {1, 0xFFFFFF}, {8, 0xFFFFFF}, {9, 0xFFFFFF}, {23, 0xFFFFFF}, {24, 0xA8A8A8}}},
      {"hot", 25, StateHot, false, false, kWarm, {{8, 0xACEAFF}, {9, 0x67D7FF}, {23, 0x95E3FF}}},
      {"down", 25, StateDown, false, false, kWarm, {{8, 0x51AFFF}, {9, 0x468FFF}, {23, 0x5DCEFF}}},
      {"checked, whatever the state",
       25,
       StateHot,
       true,
       false,
       kWarm,
       {{8, 0x6FC0FF}, {9, 0x3FABFF}, {23, 0x71DDFF}, {24, kBorder}}},
      {"checked under the pointer shows the down bands",
       25,
       StateNormal,
       true,
       true,
       kWarm,
       {{8, 0x51AFFF}, {9, 0x468FFF}, {24, kBorder}}},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh 97-pixel-wide fixture of its own height, so the right border sits at
    // column 96 and the bottom row at height - 1.
    PaintFixture f(97, c.height);
    f.record.ButtonStyle = StyleWarmBands;
    f.record.BackColor = c.back;
    f.record.PaintState = c.state;
    f.record.Mode = c.checked ? ModeCheck : ModePush;
    f.record.Value = c.checked;
    f.record.PointerOver = c.pointerOver;
    auto ctx = f.Context();
    RepaintFace(ctx);
    for (const auto& [y, color] : c.rows) {
      EXPECT_EQ(f.surface.GetPixel(1, y), color)
          << c.name << ", row " << y << std::hex << " got 0x" << f.surface.GetPixel(1, y);
    }
    // The only back colors in the cases are kWarm and white, so the border is either kBorder or
    // the grey one.
    const Color border = c.back == kWarm ? kBorder : 0xA8A8A8;
    EXPECT_EQ(f.surface.GetPixel(0, c.height / 2), border) << c.name << ": left border";
    EXPECT_EQ(f.surface.GetPixel(96, c.height - 1), border) << c.name << ": bottom right corner";
  }
}

TEST(PaintWarmBands, BorderCoversContentButNotTheCheckedFace) {
  // A caption wider than the face reaches the outer columns; the border is drawn last.
  PaintFixture f(20, 25);
  f.record.ButtonStyle = StyleWarmBands;
  f.record.BackColor = kWarm;
  f.record.Caption = "ABCDEFGHIJ";
  f.record.ForeColor = 0x000000;
  auto ctx = f.Context();
  RepaintFace(ctx);
  // Unchecked, the border is painted after the caption, so column 0 shows the border while column
  // 1 keeps the black text.
  EXPECT_EQ(f.surface.GetPixel(0, 12), kBorder);
  EXPECT_EQ(f.surface.GetPixel(1, 12), 0x000000);
  // checked: content comes after the border
  f.record.Mode = ModeCheck;
  f.record.Value = true;
  RepaintFace(ctx);
  EXPECT_EQ(f.surface.GetPixel(0, 12), 0x000000);
}

TEST(RepaintFace, CheckedButtonIsLeftDownExceptStylesZeroAndSix) {
  // Styles 0 and 6 keep StateHot. Every other listed style, the unknown 99 included, has
  // PaintState rewritten to StateDown in the record itself.
  for (int style : {0, 6, 8, 2, 99}) {
    PaintFixture f;
    f.record.ButtonStyle = style;
    f.record.Mode = ModeOption;
    f.record.Value = true;
    f.record.PaintState = StateHot;
    auto ctx = f.Context();
    RepaintFace(ctx);
    EXPECT_EQ(f.record.PaintState, (style == 0 || style == 6) ? StateHot : StateDown) << style;
  }
}

TEST(RepaintFace, ClearsAndRefreshesTheFaceGeometry) {
  PaintFixture f(40, 12);
  // Style 99 matches no painter. The surface is cleared to its background color and left that way,
  // yet W, H and FaceRect are still set from the 40 x 12 surface.
  f.record.ButtonStyle = 99;
  f.surface.SetBackgroundColor(0x123456);
  f.surface.FillRect({0, 0, 40, 12}, 0xFFFFFF);
  auto ctx = f.Context();
  RepaintFace(ctx);
  EXPECT_EQ(f.record.W, 40);
  EXPECT_EQ(f.record.H, 12);
  EXPECT_EQ(f.record.FaceRect, (Rect{0, 0, 40, 12}));
  EXPECT_EQ(f.surface.GetPixel(20, 6), 0x123456) << "an unknown style leaves the face cleared";
  f.record.ButtonStyle = StyleWarmBands;
  // Paint state 7 makes the warm-bands painter draw nothing, not even the border pixel at (0, 0).
  f.record.PaintState = 7;
  RepaintFace(ctx);
  EXPECT_EQ(f.surface.GetPixel(0, 0), 0x123456) << "a stray paint state draws nothing";
}

// With themes off, RepaintFace rewrites the record to the scheme-framed style on the blue scheme
// and applies that style's default colors, which overwrite the custom back color.
TEST(RepaintFace, ThemedStyleFallsBackWithoutThemesAndProbesOnce) {
  PaintFixture f;
  f.record.ButtonStyle = StyleThemed;
  f.record.ColorScheme = SchemeSilver;
  f.record.BackColor = 0x010203;
  testing::FakeThemeEngine theme;
  theme.themed = false;
  auto ctx = f.Context(&theme);
  RepaintFace(ctx);
  EXPECT_EQ(f.record.ButtonStyle, StyleSchemeFramed);
  EXPECT_EQ(f.record.ColorScheme, SchemeBlue);
  EXPECT_EQ(f.record.BackColor, 0xE7EBEC);
  EXPECT_EQ(f.record.ForeColor, 0x000000);
  // the answer is kept: switching themes on later is not seen by this control
  theme.themed = true;
  EXPECT_FALSE(ThemesAvailable(f.record, &theme));
  EXPECT_EQ(theme.probes, 1);
  // no theme library at all
  ButtonRecord fresh;
  EXPECT_FALSE(ThemesAvailable(fresh, nullptr));
}

TEST(RepaintFace, ThemedStyleStaysWithThemes) {
  PaintFixture f;
  f.record.ButtonStyle = StyleThemed;
  testing::FakeThemeEngine theme;
  auto ctx = f.Context(&theme);
  RepaintFace(ctx);
  EXPECT_EQ(f.record.ButtonStyle, StyleThemed);
}

TEST(ApplyStyleDefaults, BackColorByStyleAndScheme) {
  constexpr Color kFace = 0xC8D0D4;  // button face of the fixed table
  constexpr Color kKeep = 0x010203;
  struct Case {
    int style;
    Color blue, olive, silver, custom;
  };
  // Styles 0, 4 and 12 take the fixed table's button face for every scheme, and 13 and 14 keep
  // whatever BackColor they had. The others pick a color per scheme and keep the existing color
  // for the custom scheme and for the unknown scheme 7.
  const Case cases[] = {
      {0, kFace, kFace, kFace, kFace},          {4, kFace, kFace, kFace, kFace},
      {12, kFace, kFace, kFace, kFace},         {2, 0xE7EBEC, 0xDBEEF3, 0xFCF1F0, kKeep},
      {3, 0xFDECE0, 0xDEEDE8, 0xE3E3E3, kKeep}, {5, 0xFCE1CA, 0xBAD6D4, 0xE0C4C6, kKeep},
      {8, 0xFFD1AD, 0xBAD6D4, 0xE3DFE0, kKeep}, {10, 0xFFD1AD, 0xBAD6D4, 0xE3DFE0, kKeep},
      {9, 0xFFD1AD, 0xBAD6D4, 0xE1D6D5, kKeep}, {13, kKeep, kKeep, kKeep, kKeep},
      {14, kKeep, kKeep, kKeep, kKeep},
  };
  const auto colors = platform::SystemColors::Fixed();
  for (const auto& c : cases) {
    const std::pair<int, Color> schemes[] = {{SchemeBlue, c.blue},
                                             {SchemeOlive, c.olive},
                                             {SchemeSilver, c.silver},
                                             {SchemeCustom, c.custom},
                                             {7, c.custom}};
    for (const auto& [scheme, expected] : schemes) {
      ButtonRecord r;
      r.ButtonStyle = c.style;
      r.ColorScheme = scheme;
      r.BackColor = kKeep;
      ApplyStyleDefaults(r, colors);
      EXPECT_EQ(r.BackColor, expected) << "style " << c.style << " scheme " << scheme;
    }
  }
}

TEST(ApplyStyleDefaults, TextColorFocusRectangleAndPushOnHover) {
  const auto colors = platform::SystemColors::Fixed();
  // For every style from 0 to 14, ForeColor becomes black. Only 0, 1 and 9 keep ShowFocusRect, and
  // only 4 turns on PicturePushOnHover.
  for (int style = 0; style < 15; ++style) {
    ButtonRecord r;
    r.ButtonStyle = style;
    r.ColorScheme = SchemeCustom;
    r.ForeColor = 0x00FF00;
    r.ShowFocusRect = true;
    ApplyStyleDefaults(r, colors);
    EXPECT_EQ(r.ForeColor, 0x000000) << style;
    EXPECT_EQ(r.ShowFocusRect, style == 0 || style == 1 || style == 9) << style;
    EXPECT_EQ(r.PicturePushOnHover, style == 4) << style;
  }
}

}  // namespace
}  // namespace styled_button
