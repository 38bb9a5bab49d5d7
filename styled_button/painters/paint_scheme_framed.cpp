// Style 2 (and the themed style where the desktop has no themes): B lightened or split by
// the color scheme, framed by one-pixel lines in fixed colors and a dark rounded border.
#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"
#include "styled_button/painters/scheme_frames.h"

namespace styled_button {
namespace {

// Eight one-pixel lines: two along the top, the sides twice, two along the bottom.
void PaintFrameSet(PaintContext& ctx, const VisualState& v, const FrameSetColors& c) {
  RasterSurface& s = ctx.surface;
  const int w = v.W;
  const int h = v.H;
  StrokeLine(s, 1, 2, w - 2, 2, c.l1);
  StrokeLine(s, 1, 1, w - 2, 1, c.l2);
  StrokeLine(s, 1, 1, 1, h - 2, c.l3and4);
  StrokeLine(s, w - 2, 2, w - 2, h - 2, c.l3and4);
  StrokeLine(s, 2, 2, 2, h - 3, c.l5and6);
  StrokeLine(s, w - 3, 3, w - 3, h - 3, c.l5and6);
  StrokeLine(s, 2, h - 3, w - 2, h - 3, c.l7);
  StrokeLine(s, 2, h - 2, w - 2, h - 2, c.l8);
}

void PaintDisabledFramed(PaintContext& ctx, const VisualState& v) {
  const Color edge = ShiftChannels(v.back, -0.1f);
  ApplyShape(ctx);
  FillFace(ctx, v, AverageColors(SystemRgb(ctx, platform::kColorButtonFace), ShiftChannels(v.back, 0.1f)));
  DrawContent(ctx);
  PaintBorder(ctx, v, edge);
  PaintCornerDots(ctx, edge);
}

// The resting fade of the light faces and the split halves of the silver face.
void PaintRestingFace(PaintContext& ctx, const VisualState& v, FaceGroup face) {
  const Color b = v.back;
  if (face == FaceGroup::Light) {
    FadeDown(ctx, 0, 0, v.W, v.H, ShiftChannels(b, 0.07f), b);
    FadeDown(ctx, 0, 0, v.W, 4, ShiftChannels(b, 0.1f), ShiftChannels(b, 0.08f));
    return;
  }
  const int hh = RoundEven(v.H / 2.0);
  FadeDown(ctx, 0, 0, v.W, hh, ShiftChannels(b, 0.22f), b);
  FadeDown(ctx, 0, hh, v.W, hh, ShiftChannels(b, -0.01f), ShiftChannels(b, -0.15f));
}

// Shading along the bottom and right, a light line down the left.
void PaintRestingLines(PaintContext& ctx, const VisualState& v, FaceGroup face) {
  RasterSurface& s = ctx.surface;
  const Color b = v.back;
  const int w = v.W;
  const int h = v.H;
  if (face == FaceGroup::Light) {
    StrokeLine(s, 1, h - 2, w - 2, h - 2, ShiftChannels(b, -0.09f));
    StrokeLine(s, 1, h - 3, w - 2, h - 3, ShiftChannels(b, -0.05f));
    StrokeLine(s, 1, h - 4, w - 2, h - 4, ShiftChannels(b, -0.01f));
    StrokeLine(s, w - 2, 2, w - 2, h - 2, ShiftChannels(b, -0.08f));
    StrokeLine(s, 1, 1, 1, h - 2, AverageColors(0xFFFFFF, b));
    return;
  }
  StrokeLine(s, w - 2, 2, w - 2, h - 2, 0xFFFFFF);
  StrokeLine(s, 1, 1, 1, h - 2, 0xFFFFFF);
}

void PaintPressedFace(PaintContext& ctx, const VisualState& v, FaceGroup face) {
  RasterSurface& s = ctx.surface;
  const Color b = v.back;
  const int w = v.W;
  const int h = v.H;
  if (face == FaceGroup::Split) {
    // the lower band reaches below the face: only its first six rows show
    FadeDown(ctx, 0, 0, w, h - 6, ShiftChannels(b, -0.2f), ShiftChannels(b, 0.05f));
    FadeDown(ctx, 0, h - 6, w, h - 1, ShiftChannels(b, 0.08f), 0xFFFFFF);
    DrawContent(ctx);
    FrameBox(s, 1, 1, w - 2, h - 2, 0xFFFFFF);
    return;
  }
  FillFace(ctx, v, ShiftChannels(b, -0.05f));
  DrawContent(ctx);
  // sunken shading: dark along the top and left, light along the bottom and right
  StrokeLine(s, 1, 1, w - 2, 1, ShiftChannels(b, -0.16f));
  StrokeLine(s, 1, 2, w - 2, 2, ShiftChannels(b, -0.1f));
  StrokeLine(s, 1, h - 2, w - 2, h - 2, ShiftChannels(b, 0.01f));
  StrokeLine(s, 1, 1, 1, h - 2, ShiftChannels(b, -0.16f));
  StrokeLine(s, 2, 2, 2, h - 2, ShiftChannels(b, -0.1f));
  StrokeLine(s, w - 2, 2, w - 2, h - 2, ShiftChannels(b, 0.04f));
}

// The face by paint state; a scheme outside 0-3 has no face, only the hot frame set.
void PaintFramedFace(PaintContext& ctx, const VisualState& v, const SchemeFrameColors* scheme) {
  switch (v.paintState) {
    case StateNormal:
      ApplyShape(ctx);
      if (scheme == nullptr) return;
      PaintRestingFace(ctx, v, scheme->face);
      DrawContent(ctx);
      PaintRestingLines(ctx, v, scheme->face);
      return;
    case StateHot:
      if (scheme != nullptr) {
        PaintRestingFace(ctx, v, scheme->face);
        DrawContent(ctx);
      }
      PaintFrameSet(ctx, v, kHotFrameSet);
      return;
    case StateDown:
      if (scheme != nullptr) PaintPressedFace(ctx, v, scheme->face);
      return;
    default: return;
  }
}

}  // namespace

void PaintSchemeFramed(PaintContext& ctx, const VisualState& v) {
  if (!v.enabled) {
    PaintDisabledFramed(ctx, v);
    return;
  }
  const SchemeFrameColors* scheme = SchemeFrameColorsOf(v.scheme);
  PaintFramedFace(ctx, v, scheme);
  const bool marked = v.containerActive && FocusedOrDefault(v);
  // focus mark: the scheme's frame set, while neither hot nor pressed
  if (marked && scheme != nullptr && v.paintState != StateHot && v.paintState != StateDown) {
    PaintFrameSet(ctx, v, scheme->focus);
    NoteFocusMark(ctx);
  }
  if (marked && v.showFocusRect) FocusRectInset(ctx, v, 2);
  // outer border with lightened corner dots
  if (scheme == nullptr) return;
  PaintBorder(ctx, v, scheme->outer);
  PaintCornerDots(ctx, ShiftChannels(scheme->outer, 0.3f));
}

}  // namespace styled_button
