// The drawings the Win32 engines keep: one comes back only when asked the same
// over the same pixels, and a face drawn from them is the one GDI and the
// theme draw afresh.
#include <gtest/gtest.h>
#include <windows.h>

#include <string_view>
#include <utility>

#include "styled_button/drawing/raster_surface.h"
#include "styled_button/win32/drawing_memo.h"
#include "styled_button/win32/win32_text_engine.h"
#include "styled_button/win32/win32_theme_engine.h"

namespace styled_button {
namespace {

// Every filled surface is 60 by 30, so surfaces made here can be compared pixel for pixel.
RasterSurface Filled(Color color) {
  RasterSurface surface(60, 30);
  surface.SetBackgroundColor(color);
  surface.Clear();
  return surface;
}

// Walks the first surface's size only, so the second must be at least as large; copies and Filled
// surfaces always match in size.
bool SamePixels(const RasterSurface& a, const RasterSurface& b) {
  for (int y = 0; y < a.PixelHeight(); ++y) {
    for (int x = 0; x < a.PixelWidth(); ++x) {
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    }
  }
  return true;
}

// Before snapshots the pixels under the drawing; Keep stores request 7 with that snapshot and the
// drawn result. Replay succeeds only when both the request and the pixels match the snapshot, a
// refused Replay leaves the surface untouched, and after Clear nothing replays.
TEST(DrawingMemo, ADrawingComesBackOnlyForTheSameRequestOverTheSamePixels) {
  DrawingMemo<int> memo;
  RasterSurface surface = Filled(0xFFFFFF);
  auto before = memo.Before(surface);
  surface.SetPixel(3, 4, 0x123456);
  memo.Keep(7, std::move(before), surface);
  const RasterSurface drawn = surface;

  RasterSurface white = Filled(0xFFFFFF);
  EXPECT_FALSE(memo.Replay(8, white)) << "another request";
  RasterSurface grey = Filled(0x808080);
  EXPECT_FALSE(memo.Replay(7, grey)) << "other pixels under it";
  EXPECT_TRUE(SamePixels(grey, Filled(0x808080)));
  EXPECT_TRUE(memo.Replay(7, white));
  EXPECT_TRUE(SamePixels(white, drawn));
  memo.Clear();
  RasterSurface again = Filled(0xFFFFFF);
  EXPECT_FALSE(memo.Replay(7, again));
}

// One engine is kept across rounds and a new one made each round. The first and fourth pairs
// repeat, as do the third and fifth, so the kept engine meets requests it has drawn before over
// the same background, and each result must match a fresh draw.
TEST(DrawingMemo, KeptCaptionsAreWhatGdiDrawsAfresh) {
  const FontSpec tahoma{"Tahoma", 8.25, 400};
  const Rect box{5, 5, 55, 25};
  Win32TextEngine kept;
  for (const auto& [back, color] : {std::pair<Color, Color>{0xFFFFFF, 0x0000FF},
                                    {0xFFFFFF, 0xFF0000},
                                    {0xC0C0C0, 0x0000FF},
                                    {0xFFFFFF, 0x0000FF},
                                    {0xC0C0C0, 0x0000FF}}) {
    RasterSurface ours = Filled(back);
    kept.Draw(ours, "&Save", tahoma, box, kTextCentre, color);
    Win32TextEngine fresh;
    RasterSurface theirs = Filled(back);
    fresh.Draw(theirs, "&Save", tahoma, box, kTextCentre, color);
    EXPECT_TRUE(SamePixels(ours, theirs)) << std::hex << back << " " << color;
  }
}

// Normal and Pressed come back later in the list, so the kept engine meets states it has drawn
// before, and each face must still match a fresh draw.
TEST(DrawingMemo, KeptPushButtonFacesAreWhatTheThemeDrawsAfresh) {
  Win32ThemeEngine kept;
  const Rect face{0, 0, 60, 30};
  for (int state : {ThemeNormal, ThemePressed, ThemeNormal, ThemeHot, ThemePressed}) {
    RasterSurface ours = Filled(0xF0F0F0);
    kept.DrawBackground(ours, "Button", kThemePartPushButton, state, face, face);
    Win32ThemeEngine fresh;
    RasterSurface theirs = Filled(0xF0F0F0);
    fresh.DrawBackground(theirs, "Button", kThemePartPushButton, state, face, face);
    EXPECT_TRUE(SamePixels(ours, theirs)) << state;
  }
}

}  // namespace
}  // namespace styled_button
