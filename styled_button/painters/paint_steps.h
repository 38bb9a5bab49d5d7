// The steps the painters are written in: the face filled, the border, the window shape,
// corner dots, the focus rectangle. Each is one call of a drawing primitive with the face
// geometry filled in, so a painter reads as the order in which its face is built.
#pragma once

#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/drawing/drawing_primitives.h"
#include "styled_button/drawing/paint_context.h"
#include "styled_button/painters/window_shape.h"

namespace styled_button {

// fill(c): the whole face rectangle.
inline void FillFace(PaintContext& ctx, const VisualState& v, Color c) { FillBox(ctx.surface, c, {0, 0, v.W, v.H}); }

// The border: column 0, row 0, column W - 1 and row H - 1.
inline void PaintBorder(PaintContext& ctx, const VisualState& v, Color c) { FrameBox(ctx.surface, 0, 0, v.W, v.H, c); }

// A vertical ramp, c1 on the top row of (x, y, w, h), c2 on its bottom row.
inline void FadeDown(PaintContext& ctx, int x, int y, int w, int h, Color c1, Color c2) {
  PaintGradient(ctx.surface, x, y, w, h, c1, c2, GradientVertical);
}

// A horizontal ramp, c1 in the left column of (x, y, w, h), c2 in its right column.
inline void FadeAcross(PaintContext& ctx, int x, int y, int w, int h, Color c1, Color c2) {
  PaintGradient(ctx.surface, x, y, w, h, c1, c2, GradientHorizontal);
}

inline void ApplyShape(PaintContext& ctx) { ApplyWindowShape(ctx.record, ctx.surface); }

inline void PaintCornerDots(PaintContext& ctx, Color c) { PlotCornerDots(ctx.record, ctx.surface, c); }

// A system color by index, as RGB.
inline Color SystemRgb(const PaintContext& ctx, int index) { return ResolveColor(ctx.colors, SystemColor(index)); }

// The button carries the keyboard focus or shows itself as the window's default button.
inline bool FocusedOrDefault(const VisualState& v) { return v.hasFocus || v.defaultButton; }

// The painter drew a mark of its own for the focused (or default) button: RepaintFace
// adds no keyboard-focus rectangle of its own.
inline void NoteFocusMark(PaintContext& ctx) { ctx.focusMarked = true; }

// The dotted rectangle inset by i on every side.
inline void FocusRectInset(PaintContext& ctx, const VisualState& v, int i) {
  ctx.surface.DrawFocusRect({i, i, v.W - i, v.H - i});
  NoteFocusMark(ctx);
}

}  // namespace styled_button
