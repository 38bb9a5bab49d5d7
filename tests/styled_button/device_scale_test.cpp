// Faces on denser screens: the logical-to-device mapping, and every style painted at
// device pixel ratios against its 1x face enlarged block by block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "styled_button/content/drop_down_symbol.h"
#include "styled_button/drawing/device_axis.h"
#include "styled_button/painters/repaint_face.h"
#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

// For each ratio and length, At maps logical 0 to device 0 and n to Extent. Each logical pixel
// gets at least one device pixel, and whole ratios give exactly x times the ratio. Extent is n x
// ratio rounded half up: 25 at 1.5 gives int(37.5 + 0.5) = 38.
TEST(DeviceAxis, TilesTheDeviceWithEvenStrokesNearTheEnds) {
  for (const float scale : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 3.0f}) {
    for (const int n : {0, 1, 2, 3, 7, 8, 9, 25, 97}) {
      const DeviceAxis axis(n, scale);
      const std::string where = std::to_string(scale) + " x " + std::to_string(n);
      EXPECT_EQ(axis.At(0), 0) << where;
      EXPECT_EQ(axis.At(n), axis.Extent()) << where;
      EXPECT_EQ(axis.Extent(), static_cast<int>(n * scale + 0.5f)) << where;
      const bool whole = scale == static_cast<float>(static_cast<int>(scale));
      for (int x = 0; x < n; ++x) {
        const int block = axis.At(x + 1) - axis.At(x);
        EXPECT_GE(block, 1) << where << " at " << x;
        if (whole) {
          EXPECT_EQ(axis.At(x), x * static_cast<int>(scale)) << where << " at " << x;
        }
      }
      // the frames' band at either end: every pixel one stroke wide
      if (n >= 25) {
        // On axes of 25 or more, the first four and last four logical pixels each span exactly
        // Stroke() device pixels. Edge frames are therefore even, and any rounding difference
        // falls between them.
        for (int x = 0; x < 4; ++x) {
          EXPECT_EQ(axis.At(x + 1) - axis.At(x), axis.Stroke()) << where << " at " << x;
          EXPECT_EQ(axis.At(n - x) - axis.At(n - x - 1), axis.Stroke()) << where << " at " << n - x - 1;
        }
      }
    }
  }
  EXPECT_TRUE(DeviceAxis(97, 1.0f).Identity());
  // At a ratio of 1.5 a stroke is two device pixels wide, and at 1.25 it is one.
  EXPECT_EQ(DeviceAxis(97, 1.5f).Stroke(), 2);
  EXPECT_EQ(DeviceAxis(97, 1.25f).Stroke(), 1);
  EXPECT_EQ(DeviceAxis(10, 0.0f).Extent(), 10) << "a ratio that makes no sense counts as 1";
}

// The 1x face enlarged through the surface's own blocks: what every fill, frame and line
// must give at the device ratio.
std::string CompareWithEnlarged(const RasterSurface& scaled, const RasterSurface& one, const std::string& name) {
  // Returns an empty string when every device pixel of every logical block matches. Otherwise it
  // describes the first mismatch in row order. ToDevice of a one-pixel logical rect gives that
  // pixel's device block, and every pixel in the block is read, not a single sample.
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      const Rect block = scaled.ToDevice({x, y, x + 1, y + 1});
      for (int dy = block.top; dy < block.bottom; ++dy) {
        for (int dx = block.left; dx < block.right; ++dx) {
          // Row-major index into the device bits. The size_t cast comes before the multiply.
          const Color shown = FromPixel(scaled.Bits()[static_cast<std::size_t>(dy) * scaled.PixelWidth() + dx]);
          if (shown != one.GetPixel(x, y)) {
            return name + ": logical (" + std::to_string(x) + ", " + std::to_string(y) + ") device (" +
                   std::to_string(dx) + ", " + std::to_string(dy) + ")";
          }
        }
      }
    }
  }
  return "";
}

// Each style, state and scheme is painted as a 41 x 23 default button, once at 1x and once at the
// ratio, through the same fake theme. Every device pixel must then equal its logical pixel on the
// 1x face.
TEST(DeviceScale, EveryStyleIsItsOneTimesFaceInBlocks) {
  FakeThemeEngine theme;
  for (const float scale : {1.25f, 1.5f, 2.0f}) {
    for (int style = 0; style < kStyleCount; ++style) {
      for (const int state : {StateNormal, StateHot, StateDown}) {
        for (const int scheme : {SchemeBlue, SchemeOlive, SchemeSilver, SchemeCustom}) {
          Look look{.style = style, .state = state, .scheme = scheme, .defaultButton = true, .w = 41, .h = 23};
          PaintFixture one;
          PaintLook(one, look, &theme);
          PaintFixture scaled;
          scaled.surface.SetDeviceScale(scale);
          PaintLook(scaled, look, &theme);
          // Device width is 41 x ratio rounded half up: 51 at 1.25 (51.75 truncates), 62 at 1.5
          // and 82 at 2.
          ASSERT_EQ(scaled.surface.PixelWidth(), static_cast<int>(41 * scale + 0.5f));
          const std::string name = "style " + std::to_string(style) + " state " + std::to_string(state) + " scheme " +
                                   std::to_string(scheme) + " at " + std::to_string(scale);
          EXPECT_EQ(CompareWithEnlarged(scaled.surface, one.surface, name), "");
        }
      }
    }
  }
}

// At a ratio of 2 the logical rect {1, 1, 11, 7} covers device {2, 2, 22, 14}. Its one-pixel
// logical border becomes a two-device-pixel band around {4, 4, 20, 12}, and dots fall where x + y
// is even.
TEST(DeviceScale, FocusRectangleDotsEveryOtherDevicePixelAndUndoesItself) {
  RasterSurface s(12, 8);
  s.SetDeviceScale(2);
  s.SetBackgroundColor(0x000000);
  s.Clear();
  s.DrawFocusRect({1, 1, 11, 7});
  int inverted = 0;
  for (int y = 0; y < s.PixelHeight(); ++y) {
    for (int x = 0; x < s.PixelWidth(); ++x) {
      // Only the three color bytes count as ink.
      const bool on = s.Bits()[static_cast<std::size_t>(y) * s.PixelWidth() + x] & 0xFFFFFF;
      const bool outline = x >= 2 && x < 22 && y >= 2 && y < 14 && !(x >= 4 && x < 20 && y >= 4 && y < 12);
      EXPECT_EQ(on, outline && (x + y) % 2 == 0) << x << "," << y;
      inverted += on;
    }
  }
  // The band holds 20 x 12 - 16 x 8 = 112 device pixels. Both rectangles have even sides, so
  // exactly 56 sit on even parity.
  EXPECT_EQ(inverted, (20 * 12 - 16 * 8) / 2);
  // Drawing the same rectangle again inverts the same dots back, so the black background returns.
  s.DrawFocusRect({1, 1, 11, 7});
  for (int i = 0; i < s.PixelWidth() * s.PixelHeight(); ++i) ASSERT_EQ(s.Bits()[i] & 0xFFFFFF, 0u) << i;
}

// Without the symbol font the triangle is drawn by hand: at 2 its sides step one device
// pixel per device row instead of two, pointing each way.
TEST(DeviceScale, HandDrawnSymbolFollowsTheDeviceRows) {
  struct Case {
    int digit;
    bool across;  // runs lie across (left to right), stacked top to bottom
    bool narrowing;
  };
  for (const Case c : {Case{6, true, true}, Case{5, true, false}, Case{4, false, true}, Case{3, false, false}}) {
    PaintFixture f(20, 20);
    f.surface.SetDeviceScale(2);
    f.surface.SetBackgroundColor(0xFFFFFF);
    f.surface.Clear();
    f.surface.SetTextColor(0x000000);
    // A 14 x 14 logical cell is 28 x 28 device pixels.
    f.record.content.dropDownRect = {0, 0, 14, 14};
    PaintContext ctx = f.Context();
    DrawDropDownGlyph(ctx, c.digit);
    const auto dark = [&](int run, int along) {
      const int x = c.across ? along : run;
      const int y = c.across ? run : along;
      return (f.surface.Bits()[static_cast<std::size_t>(y) * f.surface.PixelWidth() + x] & 0xFFFFFF) == 0;
    };
    // There are eight runs at device rows (or columns) 10 to 17, each centred on 15. Narrowing
    // widths go 15, 13, ... 1, and growing ones the reverse. Run 0 narrowing is 15 wide from 15 -
    // 7 = 8, covering 8 to 22.
    for (int k = 0; k < 8; ++k) {
      const int width = c.narrowing ? 15 - 2 * k : 1 + 2 * k;
      const int from = 15 - width / 2;
      for (int along = 0; along < 40; ++along) {
        EXPECT_EQ(dark(10 + k, along), along >= from && along < from + width)
            << c.digit << " run " << k << " at " << along;
      }
    }
    // 1 + 3 + ... + 15 = 64, so any black pixel beyond the runs would raise the count.
    int inked = 0;
    for (int i = 0; i < f.surface.PixelWidth() * f.surface.PixelHeight(); ++i) {
      inked += (f.surface.Bits()[i] & 0xFFFFFF) == 0;
    }
    EXPECT_EQ(inked, 64) << c.digit << ": nothing outside the eight runs";
  }
}

// At 1x the smooth copy reproduces each source value. At 2 the four stripes spread over eight
// device pixels, and the ones between a black and a white source pixel take in-between greys.
TEST(DeviceScale, PicturesScaleSmoothlyAndStayExactAtOne) {
  const std::vector<std::uint32_t> stripes = {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
  RasterSurface one(4, 1);
  one.CopyInSmooth(0, 0, 4, 1, stripes);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(static_cast<std::uint32_t>(one.GetPixel(x, 0)), stripes[x]);

  RasterSurface scaled(4, 1);
  scaled.SetDeviceScale(2);
  scaled.CopyInSmooth(0, 0, 4, 1, stripes);
  // between a black and a white source pixel the device pixels blend
  const auto grey = [&](int dx) { return scaled.Bits()[dx] & 0xFF; };
  EXPECT_GT(grey(1), 0u);
  EXPECT_LT(grey(1), 255u);
  EXPECT_GT(grey(2), grey(1)) << "rising from black towards white";
  EXPECT_LT(grey(2), 255u);
  EXPECT_EQ(grey(0), 0u) << "the block's edge keeps its own pixel";
}

}  // namespace
}  // namespace styled_button
