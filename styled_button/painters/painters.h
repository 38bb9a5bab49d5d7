// The painters/ layer: one painter per style, one file each, the style table that
// holds each style's facts in one row, what every painter draws with them (the
// content, the window shape), the style defaults, and RepaintFace, which clears the
// face and runs its painter. It may include content/ and every layer below it,
// never the control: a face is drawn from its paint context alone.
//
// One painter per style. Each clears nothing: RepaintFace has cleared the surface and
// refreshed W, H and the face rectangle before it calls one of these.
#pragma once

#include "styled_button/drawing/paint_context.h"

namespace styled_button {

void PaintRaised(PaintContext& ctx, const VisualState& state);        // style 0
void PaintThinRaised(PaintContext& ctx, const VisualState& state);    // style 1
void PaintSchemeFramed(PaintContext& ctx, const VisualState& state);  // style 2
void PaintSoftPanel(PaintContext& ctx, const VisualState& state);     // style 3
void PaintFlat(PaintContext& ctx, const VisualState& state);          // style 4
void PaintHalfGloss(PaintContext& ctx, const VisualState& state);     // style 5
void PaintGreyLines(PaintContext& ctx, const VisualState& state);     // style 6
void PaintHoverPanel(PaintContext& ctx, const VisualState& state);    // style 7
void PaintWarmBands(PaintContext& ctx, const VisualState& state);     // style 8
void PaintTopFade(PaintContext& ctx, const VisualState& state);       // style 9
void PaintTopHighlight(PaintContext& ctx, const VisualState& state);  // style 10
void PaintHoverRaised(PaintContext& ctx, const VisualState& state);   // style 11
void PaintHoverThin(PaintContext& ctx, const VisualState& state);     // style 12
void PaintThemed(PaintContext& ctx, const VisualState& state);        // style 13, themes available

}  // namespace styled_button
