// The painters/ layer: one painter per style, one file each, the table that picks
// one, the default colours of each style and scheme, and RepaintFace, which clears
// the face and runs its painter. It may include content/ and every layer below it,
// never the control: a face is drawn from its paint context alone.
//
// One painter per style. Each clears nothing: RepaintFace has cleared the surface and
// refreshed W, H and the face rectangle before it calls one of these.
#pragma once

#include "styled_button/drawing/paint_context.h"

namespace styled_button {

void PaintSystemEdge(PaintContext& ctx, const VisualState& state);    // styles 0, 1, 11, 12
void PaintSchemeFramed(PaintContext& ctx, const VisualState& state);  // style 2
void PaintSoftPanel(PaintContext& ctx, const VisualState& state);     // style 3
void PaintFlat(PaintContext& ctx, const VisualState& state);          // style 4
void PaintHalfGloss(PaintContext& ctx, const VisualState& state);     // style 5
void PaintGreyLines(PaintContext& ctx, const VisualState& state);     // style 6
void PaintHoverPanel(PaintContext& ctx, const VisualState& state);    // style 7
void PaintWarmBands(PaintContext& ctx, const VisualState& state);     // style 8
void PaintTopFade(PaintContext& ctx, const VisualState& state);       // style 9
void PaintTopHighlight(PaintContext& ctx, const VisualState& state);  // style 10
void PaintThemed(PaintContext& ctx, const VisualState& state);        // style 13, themes available

// The painter of a ButtonStyle value, or null for a style without one (the face stays cleared).
Painter PainterForStyle(int style);

}  // namespace styled_button
