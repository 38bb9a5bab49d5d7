// Style 5: B glossed in its upper half at rest; fixed warm gradients when hot, pressed or checked.
#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

constexpr Color kGlossBorder = 0x800000;

void PaintCheckedGloss(PaintContext& ctx, const VisualState& v) {
  if (v.pointerOver) {
    FadeDown(ctx, 0, 0, v.W, v.H, 0x4E91FE, 0x8ED3FF);
  } else {
    FadeDown(ctx, 0, 0, v.W, v.H, 0x8CD5FF, 0x55ADFF);
  }
  DrawContent(ctx);
  PaintBorder(ctx, v, kGlossBorder);
}

void PaintRestingGloss(PaintContext& ctx, const VisualState& v) {
  const Color b = v.back;
  const int hh = RoundEven(v.H / 2.0);
  ApplyShape(ctx);
  // gloss above the middle, B darkening below it
  FadeDown(ctx, 0, 0, v.W, hh, AverageColors(0xFFFFFF, ShiftChannels(b, 0.08f)), b);
  FadeDown(ctx, 0, hh, v.W, RoundEven(v.H / 2.0 + 1), b, ShiftChannels(b, -0.15f));
}

}  // namespace

void PaintHalfGloss(PaintContext& ctx, const VisualState& v) {
  if (v.checked) {
    PaintCheckedGloss(ctx, v);
    return;
  }
  switch (v.paintState) {
    case StateNormal: PaintRestingGloss(ctx, v); break;
    case StateHot: FadeDown(ctx, 0, 0, v.W, v.H, 0xCCF4FF, 0x91D0FF); break;
    case StateDown: FadeDown(ctx, 0, 0, v.W, v.H, 0x4E91FE, 0x8ED3FF); break;
    default: break;
  }
  DrawContent(ctx);
  // border: none at rest
  if (v.paintState != StateNormal) PaintBorder(ctx, v, kGlossBorder);
}

}  // namespace styled_button
