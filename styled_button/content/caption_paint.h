// The caption's text and its raised, sunken, shadow and outline looks.
#pragma once

#include "styled_button/drawing/paint_context.h"

namespace styled_button {

// The caption in `color` in rect moved by (dx, dy), lines centred against each other.
void PaintCaptionText(PaintContext& ctx, const Rect& rect, Color color, int dx, int dy);

// The copies of CaptionEffects, then the caption in its plain color.
void PaintCaptionEffect(PaintContext& ctx);

// ForeColor resolved, or the grey-text color while disabled.
Color PlainCaptionColor(const PaintContext& ctx);

}  // namespace styled_button
