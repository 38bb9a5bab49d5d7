// The caption's text and its raised, sunken, shadow and outline looks.
#pragma once

#include "styled_button/drawing/paint_context.h"

namespace styled_button {

// The caption in `colour` in rect moved by (dx, dy), lines centred against each other.
void PaintCaptionText(PaintContext& ctx, const Rect& rect, Colour colour, int dx, int dy);

// The copies of CaptionEffects, then the caption in its plain colour.
void PaintCaptionEffect(PaintContext& ctx);

// ForeColor resolved, or the grey-text colour while disabled.
Colour PlainCaptionColour(const PaintContext& ctx);

}  // namespace styled_button
