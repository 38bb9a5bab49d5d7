/*
 * Tests the low-level painting on RasterSurface. This covers the gradient's per-channel ramp and
 * clipping, half-open line strokes, frames and fills, the corner dots, the window shape by style,
 * raised and sunken edges, the inverting focus rectangle, and the themed face that depends on the
 * theme opening its class. Every surface starts cleared to kBack by Blank, so any pixel left
 * untouched reads back as kBack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "styled_button/drawing/drawing_primitives.h"
#include "styled_button/painters/window_shape.h"
#include "support/paint_fixture.h"

namespace styled_button {
namespace {

using testing::PaintFixture;

constexpr Color kBack = 0x112233;

RasterSurface Blank(int w, int h) {
  RasterSurface s(w, h);
  s.SetBackgroundColor(kBack);
  s.Clear();
  return s;
}

TEST(PaintGradient, RampRules) {
  struct Case {
    const char* name;
    int w, h, direction;
    Color c1, c2;
    std::vector<Color> steps;  // per row (vertical) or per column (horizontal)
  };
  // Height 1 adds each channel's truncated halves: 0x01/2 + 0x01/2 = 0, and 0xFF/2 + 0x80/2 = 127
  // + 64 = 0xBF. Four rows step by 255/3 to give 0, 0x55, 0xAA, 0xFF. Going down over three
  // columns gives 255 + (-255 x 1)/2 = 255 - 127 = 0x80 in the middle.
  const Case cases[] = {
      {"height 1 sums truncated halves", 2, 1, GradientVertical, 0x010101, 0x010101, {0x000000}},
      {"height 1 of different colors", 2, 1, GradientVertical, 0x0000FF, 0x000080, {0x0000BF}},
      {"four rows of red", 2, 4, GradientVertical, 0x000000, 0x0000FF, {0x000000, 0x000055, 0x0000AA, 0x0000FF}},
      {"three columns of blue", 3, 2, GradientHorizontal, 0xFF0000, 0x000000, {0xFF0000, 0x800000, 0x000000}},
      {"high byte ignored", 1, 2, GradientVertical, 0x7F0000FF, static_cast<Color>(0x800000FFu), {0x0000FF, 0x0000FF}},
  };
  for (const auto& c : cases) {
    RasterSurface s = Blank(4, 5);
    PaintGradient(s, 0, 0, c.w, c.h, c.c1, c.c2, c.direction);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      // Each step is read in the last column or the bottom row, which shows that the step fills
      // the band's full width or height.
      const int x = c.direction == GradientHorizontal ? static_cast<int>(i) : c.w - 1;
      const int y = c.direction == GradientHorizontal ? c.h - 1 : static_cast<int>(i);
      EXPECT_EQ(s.GetPixel(x, y), c.steps[i]) << c.name << " step " << i;
    }
    EXPECT_EQ(s.GetPixel(c.w, 0), kBack) << c.name << ": nothing right of the box";
    EXPECT_EQ(s.GetPixel(0, c.h), kBack) << c.name << ": nothing below the box";
  }
}

TEST(PaintGradient, EmptyBoxDrawsNothingAndOverhangIsClipped) {
  RasterSurface s = Blank(4, 4);
  // A zero width and then a negative height each draw nothing.
  PaintGradient(s, 0, 0, 0, 3, 0xFFFFFF, 0xFFFFFF, GradientVertical);
  PaintGradient(s, 0, 0, 3, -1, 0xFFFFFF, 0xFFFFFF, GradientVertical);
  EXPECT_EQ(s.GetPixel(0, 0), kBack);
  // a band reaching past the bottom keeps its ramp: the visible rows are its first ones
  PaintGradient(s, -1, 2, 6, 5, 0x000000, 0x000004, GradientVertical);
  EXPECT_EQ(s.GetPixel(0, 2), 0x000000);
  EXPECT_EQ(s.GetPixel(3, 3), 0x000001);
  EXPECT_EQ(s.GetPixel(0, 1), kBack);
}

TEST(PaintGradient, EveryStepFollowsTheTruncatedRampRule) {
  // The rule, step i of n: a + (b - a) * i / n per channel, the quotient truncated towards zero.
  const auto step = [](Color c1, Color c2, int i, int n) {
    const Channels a = SplitChannels(c1);
    const Channels b = SplitChannels(c2);
    // Per-channel truncation toward zero matters for falling channels: (0 - 255) x 1 / 2 gives
    // -127, not -128.
    return JoinChannels(a.r + (b.r - a.r) * i / n, a.g + (b.g - a.g) * i / n, a.b + (b.b - a.b) * i / n);
  };
  const std::pair<Color, Color> pairs[] = {{0x0000FF, 0x000000}, {0x10FF00, 0xFF0110}, {0x7F3A05, 0x05A37F}};
  for (const auto& [c1, c2] : pairs) {
    for (int length = 2; length <= 40; ++length) {
      // vertical, starting above the surface so the visible rows begin part way down the ramp
      RasterSurface v = Blank(2, 30);
      // Starting three rows above the surface puts step i on row i - 3. The loop stops at 33
      // because row 29, the last of 30, holds step 32.
      PaintGradient(v, 0, -3, 2, length, c1, c2, GradientVertical);
      for (int i = 3; i < std::min(length, 33); ++i) {
        // The denominator is length - 1, so the last step is exactly c2.
        ASSERT_EQ(v.GetPixel(1, i - 3), step(c1, c2, i, length - 1)) << length << " rows, step " << i;
      }
      RasterSurface h = Blank(40, 2);
      PaintGradient(h, 0, 0, length, 2, c1, c2, GradientHorizontal);
      for (int i = 0; i < length; ++i) {
        ASSERT_EQ(h.GetPixel(i, 1), step(c1, c2, i, length - 1)) << length << " columns, step " << i;
      }
    }
  }
}

TEST(Outlines, StraightLinesInEveryDirectionLeaveOutTheirEndPoint) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    std::vector<std::pair<int, int>> drawn;
  };
  // The start point is drawn and the end point is not. Lines partly off the surface keep only
  // their visible pixels, and a line whose ends coincide draws nothing at all.
  const Case cases[] = {
      {"rightwards", 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
      {"leftwards", 4, 2, 1, 2, {{4, 2}, {3, 2}, {2, 2}}},
      {"downwards", 2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},
      {"upwards", 5, 3, 5, 0, {{5, 3}, {5, 2}, {5, 1}}},
      {"across and past both sides", -2, 0, 9, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
      {"down from above the top", 0, -5, 0, 2, {{0, 0}, {0, 1}}},
      {"a row above the surface", 0, -1, 5, -1, {}},
      {"a column right of the surface", 6, 0, 6, 3, {}},
      {"a single point", 3, 3, 3, 3, {}},
  };
  for (const auto& c : cases) {
    RasterSurface s = Blank(6, 4);
    StrokeLine(s, c.x1, c.y1, c.x2, c.y2, 0x00FF00);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 6; ++x) {
        const bool drawn = std::find(c.drawn.begin(), c.drawn.end(), std::pair{x, y}) != c.drawn.end();
        EXPECT_EQ(s.GetPixel(x, y), drawn ? 0x00FF00 : kBack) << c.name << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Outlines, FrameFillAndLinesWithoutEndPoint) {
  RasterSurface s = Blank(6, 5);
  // FrameBox takes inclusive corners: (4, 3) is drawn and (5, 3) is not.
  FrameBox(s, 1, 1, 4, 3, 0x0000FF);
  EXPECT_EQ(s.GetPixel(1, 1), 0x0000FF);
  EXPECT_EQ(s.GetPixel(4, 3), 0x0000FF);
  EXPECT_EQ(s.GetPixel(2, 2), kBack);
  EXPECT_EQ(s.GetPixel(5, 3), kBack);
  // FillBox takes a Rect with an exclusive right and bottom, so {2, 2, 3, 3} fills only (2, 2).
  FillBox(s, 0x00FF00, {2, 2, 3, 3});
  EXPECT_EQ(s.GetPixel(2, 2), 0x00FF00);
  EXPECT_EQ(s.GetPixel(3, 2), kBack);
  EXPECT_EQ(s.GetPixel(4, 2), 0x0000FF);

  RasterSurface l = Blank(6, 6);
  StrokeLine(l, 0, 0, 0, 4, 0xFFFFFF);
  // A diagonal also leaves out its end: it covers (5, 5) down to (2, 2) but not (1, 1).
  StrokeLine(l, 5, 5, 1, 1, 0x00FF00);
  EXPECT_EQ(l.GetPixel(0, 3), 0xFFFFFF);
  EXPECT_EQ(l.GetPixel(0, 4), kBack) << "end point is not drawn";
  EXPECT_EQ(l.GetPixel(5, 5), 0x00FF00);
  EXPECT_EQ(l.GetPixel(2, 2), 0x00FF00);
  EXPECT_EQ(l.GetPixel(1, 1), kBack);
}

TEST(PlotCornerDots, RefreshesSizeAndSetsFourPixels) {
  PaintFixture f(20, 10);
  f.surface.SetBackgroundColor(kBack);
  f.surface.Clear();
  // The record's W and H are overwritten with the surface size. The four dots sit one pixel in
  // from each corner at (1, 1), (1, H - 2), (W - 2, 1) and (W - 2, H - 2).
  PlotCornerDots(f.record, f.surface, 0xABCDEF);
  EXPECT_EQ(f.record.W, 20);
  EXPECT_EQ(f.record.H, 10);
  int dots = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) dots += f.surface.GetPixel(x, y) == 0xABCDEF;
  EXPECT_EQ(dots, 4);
  for (auto [x, y] : {std::pair{1, 1}, {1, 8}, {18, 1}, {18, 8}}) EXPECT_EQ(f.surface.GetPixel(x, y), 0xABCDEF);
}

TEST(ApplyWindowShape, CornersByStyle) {
  struct Case {
    int style;
    int cut;  // pixels missing from the top row at each end
  };
  // Styles 2, 3, 7 and 9 drop one pixel at each end of the top and bottom rows, and styles 6 and
  // 10 drop two. Every other style listed, including the unknown 99, drops none.
  const Case cases[] = {{2, 1}, {3, 1}, {7, 1}, {9, 1}, {6, 2}, {10, 2}, {0, 0}, {8, 0}, {13, 0}, {99, 0}};
  for (const auto& c : cases) {
    PaintFixture f(20, 10);
    f.record.ButtonStyle = c.style;
    f.record.W = 20;
    f.record.H = 10;
    ApplyWindowShape(f.record, f.surface);
    for (int y : {0, 9}) {
      // When cut is 0 the && makes this check false by construction, since column -1 has no
      // meaning.
      EXPECT_FALSE(f.surface.InWindowRegion(c.cut - 1, y) && c.cut > 0) << c.style;
      EXPECT_TRUE(f.surface.InWindowRegion(c.cut, y)) << c.style;
      EXPECT_TRUE(f.surface.InWindowRegion(19 - c.cut, y)) << c.style;
      EXPECT_EQ(f.surface.InWindowRegion(19, y), c.cut == 0) << c.style;
    }
    // Rows away from the top and bottom keep their edge columns whatever the style.
    EXPECT_TRUE(f.surface.InWindowRegion(0, 4)) << c.style;
    EXPECT_TRUE(f.surface.InWindowRegion(19, 5)) << c.style;
  }
}

TEST(ApplyWindowShape, RoundedUsesStoredSizePlainUsesSurface) {
  PaintFixture f(30, 12);
  f.record.W = 20;  // stale: the face was 20 x 10 at the last redraw
  f.record.H = 10;
  f.record.ButtonStyle = StyleSchemeFramed;
  // The rounded shape is built from the stale 20 x 10 in the record, so column 25 of the 30-wide
  // surface falls outside it. The plain style takes the surface's own size and keeps (29, 11).
  ApplyWindowShape(f.record, f.surface);
  EXPECT_FALSE(f.surface.InWindowRegion(25, 5));
  f.record.ButtonStyle = StyleWarmBands;
  ApplyWindowShape(f.record, f.surface);
  EXPECT_TRUE(f.surface.InWindowRegion(29, 11));
}

TEST(RasterSurface, EdgesAndFocusRectangle) {
  const auto colors = platform::SystemColors::Fixed();
  RasterSurface s = Blank(6, 6);
  // Raised draws two rings with colors from the fixed table. The outer ring is light at top-left,
  // and its dark shadow also covers the top-right corner. The inner ring is highlight at top-left
  // and shadow at bottom-right.
  s.DrawEdge({0, 0, 6, 6}, EdgeKind::Raised, colors);
  EXPECT_EQ(s.GetPixel(0, 0), 0xC8D0D4);  // outer light
  EXPECT_EQ(s.GetPixel(5, 0), 0x404040);  // outer dark shadow owns the far corner
  EXPECT_EQ(s.GetPixel(1, 1), 0xFFFFFF);  // inner highlight
  EXPECT_EQ(s.GetPixel(4, 4), 0x808080);  // inner shadow
  EXPECT_EQ(s.GetPixel(2, 2), kBack);
  // Sunken swaps the rings: the outer ring takes the shadow and the inner ring the dark shadow,
  // with highlight at bottom-right.
  s.DrawEdge({0, 0, 6, 6}, EdgeKind::Sunken, colors);
  EXPECT_EQ(s.GetPixel(0, 0), 0x808080);
  EXPECT_EQ(s.GetPixel(1, 1), 0x404040);
  EXPECT_EQ(s.GetPixel(5, 5), 0xFFFFFF);
  RasterSurface t = Blank(6, 6);
  // RaisedInner draws the inner ring's colors on the outermost pixels and leaves everything inside
  // untouched.
  t.DrawEdge({0, 0, 6, 6}, EdgeKind::RaisedInner, colors);
  EXPECT_EQ(t.GetPixel(0, 0), 0xFFFFFF);
  EXPECT_EQ(t.GetPixel(5, 5), 0x808080);
  EXPECT_EQ(t.GetPixel(1, 1), kBack);

  RasterSurface u = Blank(6, 6);
  // The focus rectangle inverts dotted pixels against white: (1, 1) is flipped and its neighbour
  // (2, 1) is skipped.
  u.DrawFocusRect({1, 1, 5, 5});
  EXPECT_EQ(u.GetPixel(1, 1), kBack ^ 0xFFFFFF);
  EXPECT_EQ(u.GetPixel(2, 1), kBack);
  EXPECT_EQ(u.GetPixel(2, 2), kBack);
  u.DrawFocusRect({1, 1, 5, 5});
  EXPECT_EQ(u.GetPixel(1, 1), kBack) << "a second focus rectangle restores the face";
}

TEST(PaintThemedFace, RegionAndFaceOnlyWhenTheClassOpens) {
  PaintFixture f(20, 10);
  f.record.W = 20;
  f.record.H = 10;
  testing::FakeThemeEngine theme;
  theme.hasButtonClass = false;
  auto ctx = f.Context(&theme);
  const unsigned before = f.surface.RegionGeneration();
  // If the theme cannot open the class, nothing is drawn and no window region is applied, which
  // the unchanged generation counter shows.
  PaintThemedFace(ctx, "Button", 1, 3);
  EXPECT_TRUE(theme.drawnStates.empty());
  EXPECT_EQ(f.surface.RegionGeneration(), before);
  theme.hasButtonClass = true;
  // The last argument is the state handed to the theme. The applied region's first rect extends
  // one pixel past W and H to the left, top and right, and two pixels below H.
  PaintThemedFace(ctx, "Button", 1, 3);
  EXPECT_EQ(theme.drawnStates, std::vector<int>{3});
  ASSERT_TRUE(f.surface.AppliedWindowRegion().has_value());
  EXPECT_EQ(f.surface.AppliedWindowRegion()->Rects().front(), (Rect{-1, -1, 21, 12}));
}

}  // namespace
}  // namespace styled_button
