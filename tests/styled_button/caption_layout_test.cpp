/*
 * Checks where DrawContent places the caption, the picture and the drop-down symbol, using the
 * fixture's fixed text metrics. Each case fills a record, draws once and compares the rectangles
 * left in the record's content. Pressed offsets, the themed style, the drop-down box and repeated
 * draws get their own tests.
 */
#include <gtest/gtest.h>

#include "styled_button/content/caption_layout.h"
#include "styled_button/painters/draw_content.h"
#include "support/paint_fixture.h"

namespace styled_button {

// Lets gtest print a Rect as (left, top, right, bottom) in failure messages.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

using testing::PaintFixture;
using testing::SolidPicture;

// Captions measure 5 pixels per character and 13 per line: "ABCDEFGH" is 40 x 13.
struct LayoutCase {
  const char* name;
  int w, h;
  int captionAlign;
  int dropDownSymbol;
  bool separator;
  int pictureWidth;  // 0: no picture
  int pictureAlign;
  const char* caption;
  Rect captionRect;
  Rect pictureRect;
};

// For example, a 40 x 13 caption centred on a 100 x 25 face gets x = (100 - 40) / 2 = 30 and y =
// (25 - 13) / 2 = 6, giving (30, 6, 70, 19). A drop-down symbol or separator shifts it 8 left, to
// 22. Right alignment leaves 4 pixels to the edge (56..96). The wrapped caption breaks into three
// lines of five characters: 25 x 39.
TEST(DrawContent, CaptionAndPicturePlaces) {
  const LayoutCase cases[] = {
      {"centred", 100, 25, 1, 0, false, 0, 1, "ABCDEFGH", {30, 6, 70, 19}, {}},
      {"centred beside a drop-down", 100, 25, 1, 6, false, 0, 1, "ABCDEFGH", {22, 6, 62, 19}, {}},
      {"separator alone turns the drop-down on", 100, 25, 1, 0, true, 0, 1, "ABCDEFGH", {22, 6, 62, 19}, {}},
      {"left", 100, 25, 0, 0, false, 0, 1, "ABCDEFGH", {2, 6, 42, 19}, {}},
      {"right", 100, 25, 2, 0, false, 0, 1, "ABCDEFGH", {56, 6, 96, 19}, {}},
      {"right beside a drop-down", 100, 25, 2, 6, false, 0, 1, "ABCDEFGH", {40, 6, 80, 19}, {}},
      {"unknown alignment stays at the origin", 100, 25, 7, 0, false, 0, 1, "ABCDEFGH", {0, 0, 40, 13}, {}},
      {"left with a picture on the left edge",
       100,
       25,
       0,
       0,
       false,
       16,
       0,
       "ABCDEFGH",
       {20, 6, 62, 19},
       {3, 4, 19, 20}},
      {"centred with a picture left of it", 100, 25, 1, 0, false, 16, 1, "ABCDEFGH", {38, 6, 78, 19}, {18, 4, 34, 20}},
      {"centred with a picture on the right edge",
       100,
       25,
       1,
       0,
       false,
       16,
       2,
       "ABCDEFGH",
       {26, 6, 66, 19},
       {81, 4, 97, 20}},
      {"right of the caption, drop-down on", 100, 25, 0, 6, false, 16, 3, "ABCDEFGH", {2, 6, 42, 19}, {44, 4, 60, 20}},
      {"picture above the caption", 100, 40, 1, 0, false, 16, 6, "ABCDEFGH", {30, 21, 70, 34}, {42, 3, 58, 19}},
      {"picture below the caption", 100, 40, 1, 0, false, 16, 8, "ABCDEFGH", {30, 5, 70, 18}, {42, 20, 58, 36}},
      {"blank caption centres the picture", 100, 25, 0, 0, false, 16, 0, "   ", {20, 12, 22, 12}, {42, 4, 58, 20}},
      {"centred picture alignment", 100, 25, 1, 6, false, 16, 4, "AB", {29, 6, 39, 19}, {34, 4, 50, 20}},
      {"long caption wraps within W - 8", 60, 40, 1, 0, false, 0, 1, "ABCDE FGHIJ KLMNO", {17, 0, 42, 39}, {}},
  };
  for (const auto& c : cases) {
    PaintFixture f(c.w, c.h);
    f.record.ButtonStyle = StyleWarmBands;
    f.record.CaptionAlign = c.captionAlign;
    f.record.DropDownSymbol = c.dropDownSymbol;
    f.record.DropDownSeparator = c.separator;
    f.record.PictureAlign = c.pictureAlign;
    f.record.Caption = c.caption;
    if (c.pictureWidth > 0) f.record.PictureNormal = SolidPicture(PictureKind::Bitmap, c.pictureWidth, 16, 0xFF0000FF);
    auto ctx = f.Context();
    DrawContent(ctx);
    EXPECT_EQ(f.record.content.captionRect, c.captionRect) << c.name;
    EXPECT_EQ(f.record.content.pictureRect, c.pictureRect) << c.name;
  }
}

// Both heights put the box's top on a half pixel, and rounding to even turns those into 6 and 4.
TEST(DrawContent, DropDownBoxRoundsHalvesToEven) {
  EXPECT_EQ(DropDownBox(100, 25), (Rect{85, 6, 100, 20}));
  EXPECT_EQ(DropDownBox(100, 23), (Rect{85, 4, 100, 20}));
}

// A 60-wide caption on a 50 x 16 themed face is cut to a 4-pixel inset on every side.
TEST(DrawContent, ThemedStyleKeepsTheCaptionInside) {
  PaintFixture f(50, 16);
  f.record.ButtonStyle = StyleThemed;
  f.record.Caption = "ABCDEFGHIJKL";  // 60 wide: wider than the face
  auto ctx = f.Context();
  DrawContent(ctx);
  EXPECT_EQ(f.record.content.captionRect, (Rect{4, 4, 46, 12}));
}

// When pressed, the caption and the symbol move down-right by the style's own offsets, starting
// from the place beside the drop-down, (22, 6).
TEST(DrawContent, PressedContentMovesByStyle) {
  // style, caption offset, symbol offset
  const std::tuple<int, int, int> cases[] = {
      {StyleWarmBands, 0, 0}, {StyleRaised, 1, 2}, {StyleHalfGloss, 1, 1}, {StyleThemed, 0, 0}, {StyleHoverThin, 1, 2}};
  for (const auto& [style, captionMove, symbolMove] : cases) {
    PaintFixture f(100, 25);
    f.record.ButtonStyle = style;
    f.record.Caption = "ABCDEFGH";
    f.record.DropDownSymbol = 6;
    f.record.PaintState = StateDown;
    auto ctx = f.Context();
    DrawContent(ctx);
    EXPECT_EQ(f.record.content.captionRect, (Rect{22, 6, 62, 19}).Moved(captionMove, captionMove)) << style;
    EXPECT_EQ(f.record.content.dropDownRect, (Rect{85, 6, 100, 20}).Moved(symbolMove, symbolMove)) << style;
  }
}

// With no normal picture, the pressed picture keeps the place found by the earlier draw and moves
// once by the pressed offset (1, 1). Three draws must not add that offset three times.
TEST(DrawContent, HotPictureWithoutNormalStaysAtItsLastPlaceWhenPressedAgain) {
  PaintFixture f(100, 25);
  f.record.ButtonStyle = StyleRaised;
  f.record.Caption = "AB";
  f.record.PictureNormal = SolidPicture(PictureKind::Bitmap, 10, 10, 0xFF00FF00);
  auto ctx = f.Context();
  DrawContent(ctx);
  const Rect placed = f.record.content.pictureRect;
  f.record.PictureNormal = Picture{};
  f.record.PictureDown = SolidPicture(PictureKind::Bitmap, 10, 10, 0xFF0000FF);
  f.record.PaintState = StateDown;
  for (int i = 0; i < 3; ++i) DrawContent(ctx);
  EXPECT_EQ(f.record.content.pictureRect, placed.Moved(1, 1));
}

}  // namespace
}  // namespace styled_button
