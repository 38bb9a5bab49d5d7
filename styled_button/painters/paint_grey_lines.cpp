// Style 6: B at rest, cool grey faces with shading lines when hot or pressed, a near-white
// face when checked. The caption color belongs to the style: white while pressed.
#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

Color ButtonTextRgb(const PaintContext& ctx) { return SystemRgb(ctx, platform::kColorButtonText); }

void PaintCheckedGreyLines(PaintContext& ctx, const VisualState& v, int s) {
  RasterSurface& surface = ctx.surface;
  FillFace(ctx, v, 0xFEFEFE);
  ctx.record.ForeColor = ButtonTextRgb(ctx);
  DrawContent(ctx);
  PaintBorder(ctx, v, 0xAF987A);
  PaintCornerDots(ctx, ShiftChannels(0xC1B3A0, -0.2f));
  if (s != StateHot) return;
  // under the pointer: shading down the right and along the bottom
  StrokeLine(surface, v.W - 2, 2, v.W - 2, v.H - 2, 0xEDF0F2);
  StrokeLine(surface, 2, v.H - 2, v.W - 2, v.H - 2, 0xD8DEE4);
  StrokeLine(surface, 2, v.H - 3, v.W - 2, v.H - 3, 0xE8ECEF);
  StrokeLine(surface, 2, v.H - 4, v.W - 2, v.H - 4, 0xF8F9FA);
}

void PaintHotGreyLines(PaintContext& ctx, const VisualState& v) {
  RasterSurface& s = ctx.surface;
  const int hh = RoundEven(v.H / 2.0);
  // upper and lower halves
  FadeDown(ctx, 0, 0, v.W, hh, 0xFDFEFE, 0xEEF4F4);
  FadeDown(ctx, 0, hh, v.W, hh, 0xEEF4F4, 0xEAF1F1);
  DrawContent(ctx);
  // shading down the right and along the bottom
  StrokeLine(s, v.W - 2, 2, v.W - 2, v.H - 2, 0xE0E7EA);
  StrokeLine(s, v.W - 3, 2, v.W - 3, v.H - 2, 0xEAF0F0);
  StrokeLine(s, 0, v.H - 4, v.W, v.H - 4, 0xE5EDEE);
  StrokeLine(s, 0, v.H - 3, v.W, v.H - 3, 0xD6E1E4);
  StrokeLine(s, 0, v.H - 2, v.W, v.H - 2, 0xC6D2D7);
  PaintBorder(ctx, v, 0xC3CECE);
  PaintCornerDots(ctx, ShiftChannels(0xC9D4D4, -0.05f));
}

void PaintPressedGreyLines(PaintContext& ctx, const VisualState& v) {
  RasterSurface& s = ctx.surface;
  FillFace(ctx, v, 0xDDE4E5);
  DrawContent(ctx);
  // sunken shading: darker at the top, lighter at the bottom
  StrokeLine(s, 1, 1, v.W - 2, 1, ShiftChannels(0xD1DADC, -0.02f));
  StrokeLine(s, 1, 2, v.W - 2, 2, ShiftChannels(0xDAE1E3, -0.02f));
  StrokeLine(s, 1, v.H - 3, v.W - 2, v.H - 3, ShiftChannels(0xDEE5E6, 0.02f));
  StrokeLine(s, 1, v.H - 2, v.W - 2, v.H - 2, ShiftChannels(0xE5EAEB, 0.02f));
  PaintBorder(ctx, v, 0x929D9D);
  PaintCornerDots(ctx, ShiftChannels(0xABB4B5, -0.2f));
}

}  // namespace

void PaintGreyLines(PaintContext& ctx, const VisualState& v) {
  // the style owns the caption color: a ForeColor set by the user does not survive a redraw
  ctx.record.ForeColor = v.paintState == StateDown ? ResolveColor(ctx.colors, 0xFFFFFF) : ButtonTextRgb(ctx);
  // a checked button shows pressed only while the mouse button holds it
  const int s = v.checked && v.buttonHeld ? StateDown : v.paintState;
  if (v.checked && s != StateDown) {
    PaintCheckedGreyLines(ctx, v, s);
    return;
  }
  switch (s) {
    case StateNormal:
      ApplyShape(ctx);
      FillFace(ctx, v, v.back);
      DrawContent(ctx);
      break;
    case StateHot: PaintHotGreyLines(ctx, v); break;
    case StateDown: PaintPressedGreyLines(ctx, v); break;
    default: break;
  }
}

}  // namespace styled_button
