// The drawing/ layer: the raster surface and its device scaling, window regions,
// color arithmetic, the text and theme engines' interfaces, the paint context and
// the primitives every face is drawn with (boxes, gradients, shapes, themed parts).
// It may include record/ and platform/ only.
//
// The small drawing routines every face is built from.
#pragma once

#include <string_view>

#include "styled_button/drawing/paint_context.h"
#include "styled_button/drawing/raster_surface.h"
#include "styled_button/record/button_record.h"
#include "styled_button/record/color.h"
#include "styled_button/record/geometry.h"

namespace styled_button {

enum GradientDirection : int { GradientHorizontal = 0, GradientVertical = 1 };

// A linear ramp from c1 to c2 over (x, y, x + w, y + h): left to right (horizontal) or top
// to bottom (vertical). One prepared block, copied once, clipped by the surface.
void PaintGradient(RasterSurface& s, int x, int y, int w, int h, Color c1, Color c2, int direction);

// One-pixel outline of (x, y, x + w, y + h).
void FrameBox(RasterSurface& s, int x, int y, int w, int h, Color c);

void FillBox(RasterSurface& s, Color c, const Rect& r);

// One-pixel line; the end point is not drawn.
void StrokeLine(RasterSurface& s, int x1, int y1, int x2, int y2, Color c);

// Refreshes W and H from the surface, then sets (1, 1), (1, H - 2), (W - 2, 1), (W - 2, H - 2).
void PlotCornerDots(ButtonRecord& record, RasterSurface& s, Color c);

// The themed face: the theme's region becomes the window shape, then the face is drawn.
// Nothing happens when the theme cannot be opened for the class.
void PaintThemedFace(PaintContext& ctx, std::string_view className, int part, int state);

}  // namespace styled_button
