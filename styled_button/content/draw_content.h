// The content/ layer: what stands on a face whatever its style: the caption's
// layout and painting, pictures, and the drop-down symbol. It may include
// drawing/, record/ and platform/, never a painter or the control.
//
// Everything that stands on the face: caption with its effect, picture with its shadow and
// effects, drop-down symbol with its separator. Called by every painter after its background.
#pragma once

#include "styled_button/drawing/paint_context.h"

namespace styled_button {

// Lays out and draws the content from the record's properties and paint state; keeps the
// caption, picture and drop-down rectangles in record.content for the next redraw.
void DrawContent(PaintContext& ctx);

}  // namespace styled_button
