// Style 3: a soft two-part panel with a grey border, warm when hot or pressed.
#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

constexpr Color kWarmBorder = 0xA77532;

// The heights of the panel: the half, and the upper and lower side strips.
struct PanelRows {
  int hh;
  int ua;
  int la;
};

PanelRows PanelRowsOf(int h) { return {RoundEven(h / 2.0), RoundEven(h / 2.0 - 2), RoundEven(h - h / 2.0 - 1)}; }

// Colors of the four five-pixel side strips: upper and lower, left and right (mirrored).
struct SideShading {
  Color upperOuter, upperInner, lowerOuter, lowerInner;
};

void PaintSideShading(PaintContext& ctx, const VisualState& v, const PanelRows& rows, const SideShading& c) {
  FadeAcross(ctx, 1, 3, 5, rows.ua, c.upperOuter, c.upperInner);
  FadeAcross(ctx, 1, rows.hh, 5, rows.la, c.lowerOuter, c.lowerInner);
  FadeAcross(ctx, v.W - 6, 3, 5, rows.ua, c.upperInner, c.upperOuter);
  FadeAcross(ctx, v.W - 6, rows.hh, 5, rows.la, c.lowerInner, c.lowerOuter);
}

void PaintDisabledPanel(PaintContext& ctx, const VisualState& v) {
  const Color b = v.back;
  ApplyShape(ctx);
  FillFace(ctx, v, ShiftChannels(b, 0.03f));
  DrawContent(ctx);
  PaintBorder(ctx, v, ShiftChannels(b, -0.25f));
  FrameBox(ctx.surface, 1, 1, v.W - 2, v.H - 2, ShiftChannels(b, 0.25f));
  PaintCornerDots(ctx, ShiftChannels(b, -0.03f));
}

void PaintRestingPanel(PaintContext& ctx, const VisualState& v, const PanelRows& rows) {
  const Color b = v.back;
  ApplyShape(ctx);
  // upper fade over the whole face, lower fade from the middle
  FadeDown(ctx, 1, 1, v.W - 1, v.H, ShiftChannels(b, 0.05f), b);
  FadeDown(ctx, 1, rows.hh, v.W - 2, v.H - 2, ShiftChannels(b, -0.02f), ShiftChannels(b, -0.15f));
  DrawContent(ctx);
  PaintBorder(ctx, v, 0x707070);
  FrameBox(ctx.surface, 1, 1, v.W - 2, v.H - 2, 0xFFFFFF);
}

void PaintHotPanel(PaintContext& ctx, const VisualState& v, const PanelRows& rows) {
  FadeDown(ctx, 1, 1, v.W - 2, rows.hh, 0xFFF7E4, 0xFFF3DA);
  FadeDown(ctx, 1, rows.hh, v.W - 2, v.H - 2, 0xFFE9C1, 0xFDE1AE);
  PaintSideShading(ctx, v, rows, {0xFFEECD, 0xFFF7E4, 0xFAD68F, ShiftChannels(0xFDE1AC, 0.01f)});
  DrawContent(ctx);
  PaintBorder(ctx, v, kWarmBorder);
  FrameBox(ctx.surface, 1, 1, v.W - 2, v.H - 2, 0xFFFFFF);
}

void PaintPressedPanel(PaintContext& ctx, const VisualState& v, const PanelRows& rows) {
  RasterSurface& s = ctx.surface;
  // two plain halves
  FadeDown(ctx, 1, 1, v.W - 1, v.H, 0xF6E4C2, 0xF6E4C2);
  FadeDown(ctx, 1, rows.hh, v.W - 2, v.H - 2, 0xF0D29A, 0xF0D29A);
  PaintBorder(ctx, v, 0x5C411D);
  // inner shadow along the top and the upper left
  StrokeLine(s, 1, 1, v.W - 1, 1, 0xB39C71);
  StrokeLine(s, 1, 2, v.W - 1, 2, 0xD6C6A9);
  StrokeLine(s, 1, 3, v.W - 1, 3, 0xECD9B9);
  StrokeLine(s, 1, 1, 1, RoundEven(v.H / 2.0 - 1), 0xCFB073);
  PaintSideShading(ctx, v, rows,
                   {ShiftChannels(0xE6C891, 0.02f), ShiftChannels(0xF6E4C2, -0.01f), ShiftChannels(0xDCAB4E, 0.02f),
                    ShiftChannels(0xF0D29A, -0.01f)});
  DrawContent(ctx);
}

// The focused or default panel's warm outlines and the focus rectangle.
void PaintPanelMarks(PaintContext& ctx, const VisualState& v) {
  if (!v.containerActive) return;
  if (FocusedOrDefault(v) && v.paintState == StateNormal) {
    PaintBorder(ctx, v, kWarmBorder);
    FrameBox(ctx.surface, 1, 1, v.W - 2, v.H - 2, 0xFBD848);
    NoteFocusMark(ctx);
  }
  if (v.showFocusRect && v.hasFocus) FocusRectInset(ctx, v, RoundEven(1.5));
}

}  // namespace

void PaintSoftPanel(PaintContext& ctx, const VisualState& v) {
  if (!v.enabled) {
    PaintDisabledPanel(ctx, v);
    return;
  }
  const PanelRows rows = PanelRowsOf(v.H);
  switch (v.paintState) {
    case StateNormal: PaintRestingPanel(ctx, v, rows); break;
    case StateHot: PaintHotPanel(ctx, v, rows); break;
    case StateDown: PaintPressedPanel(ctx, v, rows); break;
    default: break;
  }
  PaintPanelMarks(ctx, v);
  PaintCornerDots(ctx, 0xBE965F);
}

}  // namespace styled_button
