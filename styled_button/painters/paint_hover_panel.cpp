// Style 7: a plain panel at rest that lights up in fixed warm colors under the pointer.
#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

constexpr Color kPanelEdge = 0xCA9E61;

// Border, a white ring inside it, and lightened corner dots: the frame of the lit panel.
void PaintLitFrame(PaintContext& ctx, const VisualState& v) {
  PaintBorder(ctx, v, kPanelEdge);
  FrameBox(ctx.surface, 1, 1, v.W - 2, v.H - 2, 0xFFFFFF);
  PaintCornerDots(ctx, ShiftChannels(kPanelEdge, 0.3f));
}

void PaintHotPanel(PaintContext& ctx, const VisualState& v) {
  // upper fade, then a plain band from about 60 % down, reaching below the face
  FadeDown(ctx, 1, 1, v.W - 2, v.H - 2, 0xFDF9F1, 0xF8ECD0);
  FadeDown(ctx, 1, RoundEven(v.H / 1.7), v.W - 2, v.H - 2, 0xF8ECD0, 0xF8ECD0);
  DrawContent(ctx);
  PaintLitFrame(ctx, v);
}

void PaintPressedPanel(PaintContext& ctx, const VisualState& v) {
  FadeDown(ctx, 1, 1, v.W - 2, v.H - 2, 0xF1DEB0, 0xF9F1DB);
  DrawContent(ctx);
  PaintLitFrame(ctx, v);
}

}  // namespace

void PaintHoverPanel(PaintContext& ctx, const VisualState& v) {
  if (!v.enabled) {
    FillFace(ctx, v, v.back);
    DrawContent(ctx);
    PaintCornerDots(ctx, v.back);
    return;
  }
  switch (v.paintState) {
    case StateNormal:
      ApplyShape(ctx);
      FillFace(ctx, v, v.back);
      DrawContent(ctx);
      break;
    case StateHot: PaintHotPanel(ctx, v); break;
    case StateDown: PaintPressedPanel(ctx, v); break;
    default: break;
  }
}

}  // namespace styled_button
