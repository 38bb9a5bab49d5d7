/*
 * Checks what DrawContent puts on a 100 x 25 warm-bands face. It covers the caption color and text
 * flags by state, the drop-down triangle drawn by hand, the offset copies each caption effect
 * adds, the separator that needs room, and the symbol drawn through a font. Each case takes a
 * fresh CaptionFixture, changes a few record fields, and calls DrawContent once. It then reads the
 * recorded text calls and the surface pixels.
 */
#include <gtest/gtest.h>

#include "styled_button/painters/draw_content.h"
#include "support/paint_fixture.h"

namespace styled_button {
namespace {

using testing::PaintFixture;

constexpr Color kFore = 0x000080;
constexpr Color kHover = 0x008000;
constexpr Color kGrey = 0x808080;  // grey text of the fixed table

// BackColor 0x808080 is the face from which the effect copy colors in the second test come.
// ForeColorHover differs from ForeColor so that the hot state can show.
PaintFixture CaptionFixture() {
  PaintFixture f(100, 25);
  f.record.ButtonStyle = StyleWarmBands;
  f.record.Caption = "ABCDEFGH";
  f.record.ForeColor = kFore;
  f.record.ForeColorHover = kHover;
  f.record.BackColor = 0x808080;
  return f;
}

TEST(DrawContent, CaptionColorByStateAndEnabled) {
  struct Case {
    bool enabled;
    int state;
    Color caption;
    Color symbol;
  };
  // The hover color reaches only the caption, and only when the button is enabled and hot. The
  // symbol keeps ForeColor in every enabled state, and disabled buttons draw both in grey whatever
  // the state.
  const Case cases[] = {
      {true, StateNormal, kFore, kFore}, {true, StateHot, kHover, kFore},    {true, StateDown, kFore, kFore},
      {false, StateHot, kGrey, kGrey},   {false, StateNormal, kGrey, kGrey},
  };
  for (const auto& c : cases) {
    PaintFixture f = CaptionFixture();
    f.record.Enabled = c.enabled;
    f.record.PaintState = c.state;
    f.record.DropDownSymbol = 6;
    auto ctx = f.Context();
    DrawContent(ctx);
    // Exactly one text call, the caption, because the hand-drawn triangle is set as pixels rather
    // than text.
    ASSERT_EQ(f.text.calls.size(), 1u);
    EXPECT_EQ(f.text.calls[0].color, c.caption) << c.enabled << c.state;
    EXPECT_EQ(f.text.calls[0].flags, kTextCentre | kTextWordBreak);
    // the hand-drawn down triangle: its widest run is row 5 of the symbol cell
    EXPECT_EQ(f.surface.GetPixel(85 + 4, 6 + 5), c.symbol) << c.enabled << c.state;
    // The cell starts at (85, 6). Row 5 spans columns 4 to 10, seven pixels, and each later row
    // loses one pixel at each end down to the tip at row 8.
    EXPECT_EQ(f.surface.GetPixel(85 + 10, 6 + 5), c.symbol);
    EXPECT_EQ(f.surface.GetPixel(85 + 7, 6 + 8), c.symbol) << "tip";
    // Column 6 on row 8 holds no ink, so the triangle ends in a single pixel.
    EXPECT_NE(f.surface.GetPixel(85 + 6, 6 + 8), c.symbol);
  }
}

TEST(DrawContent, CaptionEffectsDrawCopiesThenTheCaptionTwice) {
  struct Case {
    int effect;
    Color copyColor;  // from BackColor 0x808080
    std::vector<std::pair<int, int>> offsets;
  };
  // Raised puts its copy up-left, while sunken and shadow put theirs down-right. The outlines
  // place four diagonal copies in this order, and the unknown effect 9 adds none. In every case
  // the caption itself follows twice.
  const Case cases[] = {
      {CaptionRaised, 0xA4A4A4, {{-1, -1}}},
      {CaptionSunken, 0xA4A4A4, {{1, 1}}},
      {CaptionShadow, 0xC0C0C0, {{1, 1}}},
      {CaptionLightOutline, 0x9A9A9A, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}},
      {CaptionDarkOutline, 0x666666, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}},
      {9, 0, {}},
  };
  for (const auto& c : cases) {
    PaintFixture f = CaptionFixture();
    f.record.CaptionEffects = c.effect;
    // RightToLeft adds kTextRtlReading to the caption's flags, which the check at the end of the
    // loop requires.
    f.record.RightToLeft = true;
    auto ctx = f.Context();
    DrawContent(ctx);
    const Rect at{30, 6, 70, 19};
    ASSERT_EQ(f.text.calls.size(), c.offsets.size() + 2) << c.effect;
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      EXPECT_EQ(f.text.calls[i].color, c.copyColor) << c.effect;
      EXPECT_EQ(f.text.calls[i].rect, at.Moved(c.offsets[i].first, c.offsets[i].second)) << c.effect << " copy " << i;
    }
    for (std::size_t i = c.offsets.size(); i < f.text.calls.size(); ++i) {
      EXPECT_EQ(f.text.calls[i].rect, at);
      EXPECT_EQ(f.text.calls[i].color, kFore);
      EXPECT_EQ(f.text.calls[i].flags, kTextCentre | kTextWordBreak | kTextRtlReading);
    }
  }
}

TEST(DrawContent, SeparatorOnlyWhenTheCaptionLeavesRoom) {
  for (const auto& [caption, drawn] : {std::pair{"ABCDEFGH", true}, std::pair{"ABCDEFGHIJKLMNOPQR", false}}) {
    PaintFixture f = CaptionFixture();
    f.record.Caption = caption;
    f.record.CaptionAlign = CaptionLeft;  // the long caption ends at x = 92 = W - 8
    f.record.DropDownSeparator = true;
    // Pre-filling the face means a separator that is not drawn reads back as 0x808080.
    f.surface.FillRect({0, 0, 100, 25}, 0x808080);
    auto ctx = f.Context();
    DrawContent(ctx);
    // two lines from row 3 to row 21, a shade darker then a shade lighter than the face at (7, 7)
    EXPECT_EQ(f.surface.GetPixel(84, 3), drawn ? 0x666666 : 0x808080) << caption;
    EXPECT_EQ(f.surface.GetPixel(85, 21), drawn ? 0x9A9A9A : 0x808080) << caption;
    // Rows 2 and 22 lie outside the separator's span, so they keep the fill.
    EXPECT_EQ(f.surface.GetPixel(84, 2), 0x808080);
    EXPECT_EQ(f.surface.GetPixel(84, 22), 0x808080);
  }
}

// With the symbol face listed as installed, symbol 45 is drawn as text. The second call uses that
// face in the symbol cell with word break only and no centring.
TEST(DrawContent, SymbolFontWhereInstalled) {
  PaintFixture f = CaptionFixture();
  f.text.installedFaces = {"Marlett"};
  f.record.DropDownSymbol = 45;
  auto ctx = f.Context();
  DrawContent(ctx);
  ASSERT_EQ(f.text.calls.size(), 2u);
  EXPECT_EQ(f.text.calls[1].text, "4");
  EXPECT_EQ(f.text.calls[1].face, "Marlett");
  EXPECT_EQ(f.text.calls[1].rect, (Rect{85, 6, 100, 20}));
  EXPECT_EQ(f.text.calls[1].flags, kTextWordBreak);
}

}  // namespace
}  // namespace styled_button
