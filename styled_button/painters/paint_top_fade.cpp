// Style 9: white fading into B over the upper half, a plain lower half, a white inner line.
#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

// The colors of one face: two fades, the border and the shade line above the bottom border.
struct FadeColors {
  Color upperBottom;
  Color lowerTop;
  Color lowerBottom;
  Color border;
  Color shade;
};

FadeColors RestingFade(Color b) { return {b, b, b, ShiftChannels(b, -0.2f), ShiftChannels(b, -0.25f)}; }

FadeColors PressedFade(Color b) {
  const Color dim = ShiftChannels(b, -0.1f);
  return {dim, dim, ShiftChannels(b, -0.05f), ShiftChannels(b, -0.23f), ShiftChannels(b, -0.4f)};
}

void PaintFadeFace(PaintContext& ctx, const VisualState& v, const FadeColors& c) {
  const int hh = RoundEven(v.H / 2.0);
  FadeDown(ctx, 0, 0, v.W, hh, 0xFFFFFF, c.upperBottom);
  FadeDown(ctx, 0, hh, v.W, v.H, c.lowerTop, c.lowerBottom);
  DrawContent(ctx);
  // the white frame's bottom row lies below the face: it whitens row 1 and the inner sides
  FrameBox(ctx.surface, 1, 1, v.W - 2, v.H, 0xFFFFFF);
  PaintBorder(ctx, v, c.border);
  StrokeLine(ctx.surface, 2, v.H - 1, v.W - 2, v.H - 1, c.shade);
}

}  // namespace

void PaintTopFade(PaintContext& ctx, const VisualState& v) {
  // a disabled button looks like one at rest
  const int state = v.enabled ? v.paintState : StateNormal;
  switch (state) {
    case StateNormal:
      ApplyShape(ctx);
      PaintFadeFace(ctx, v, RestingFade(v.back));
      break;
    case StateHot: PaintFadeFace(ctx, v, RestingFade(v.back)); break;
    case StateDown: PaintFadeFace(ctx, v, PressedFade(v.back)); break;
    default: break;
  }
  PaintCornerDots(ctx, ShiftChannels(v.back, 0.05f));
  if (v.containerActive && v.showFocusRect && FocusedOrDefault(v)) FocusRectInset(ctx, v, 3);
}

}  // namespace styled_button
