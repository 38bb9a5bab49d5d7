// Everything that stands on the face: caption with its effect, picture with its shadow and
// effects, drop-down symbol with its separator. Called by every painter after its background;
// the style's row says how far the content sinks when pressed.
#pragma once

#include "styled_button/drawing/paint_context.h"

namespace styled_button {

// Lays out and draws the content from the record's properties and paint state; keeps the
// caption, picture and drop-down rectangles in record.content for the next redraw.
void DrawContent(PaintContext& ctx);

}  // namespace styled_button
