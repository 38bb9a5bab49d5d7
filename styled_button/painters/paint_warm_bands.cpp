/*
 * Paints style 8 as two vertical gradient bands that tile the face, the upper one about H / 2.7
 * rows tall. The hot, pressed and checked looks use fixed band colors, and the resting look
 * derives its colors from B. The border, B shifted by -0.34, goes over the content, except on a
 * checked button, where it is framed before the content.
 */
#include "styled_button/painters/draw_content.h"
#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/drawing/drawing_primitives.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

// Top and bottom colors of the two bands.
struct Bands {
  Color upperTop;
  Color upperBottom;
  Color lowerTop;
  Color lowerBottom;
};

constexpr Bands kHotBands{0xE1FFFF, 0xACEAFF, 0x67D7FF, 0x99E4FF};
constexpr Bands kDownBands{0x58C1FF, 0x51AFFF, 0x468FFF, 0x5FD3FF};
constexpr Bands kCheckedBands{0xA9D9FF, 0x6FC0FF, 0x3FABFF, 0x75E1FF};

Bands NormalBands(Color b) {
  return {AverageColors(ShiftChannels(b, 0.09f), 0xFFFFFF), AverageColors(ShiftChannels(b, 0.07f), b), b,
          ShiftChannels(b, 0.03f)};
}

void PaintBands(RasterSurface& s, const VisualState& v, const Bands& bands) {
  // upper band, then lower band; together they tile the face
  const int ht = RoundEven(v.H / 2.7);
  // Example with H = 20: ht = RoundEven(7.41) = 7 and hb = RoundEven(12.59) = 13, so the lower
  // band covers rows 7 to 19.
  const int hb = RoundEven(v.H - v.H / 2.7);
  PaintGradient(s, 0, 0, v.W, ht, bands.upperTop, bands.upperBottom, GradientVertical);
  PaintGradient(s, 0, ht, v.W, hb, bands.lowerTop, bands.lowerBottom, GradientVertical);
}

void PaintCheckedWarmBands(PaintContext& ctx, const VisualState& v, Color border) {
  PaintBands(ctx.surface, v, kCheckedBands);
  FrameBox(ctx.surface, 0, 0, v.W, v.H, border);
  // Under the pointer, the pressed bands and their frame are painted over the checked ones and
  // cover them completely.
  if (v.pointerOver) {
    PaintBands(ctx.surface, v, kDownBands);
    FrameBox(ctx.surface, 0, 0, v.W, v.H, border);
  }
  DrawContent(ctx);
}

}  // namespace

void PaintWarmBands(PaintContext& ctx, const VisualState& v) {
  const Color border = ShiftChannels(v.back, -0.34f);
  if (v.checked) {
    PaintCheckedWarmBands(ctx, v, border);
    return;
  }
  switch (v.paintState) {
    case StateNormal: PaintBands(ctx.surface, v, NormalBands(v.back)); break;
    case StateHot: PaintBands(ctx.surface, v, kHotBands); break;
    case StateDown: PaintBands(ctx.surface, v, kDownBands); break;
    // A stray paint state leaves the cleared face with no content and no border.
    default: return;
  }
  // content first, so the border covers whatever reaches the outermost pixels
  DrawContent(ctx);
  FrameBox(ctx.surface, 0, 0, v.W, v.H, border);
}

}  // namespace styled_button
