/*
 * Thin wrappers hand boxes, fills and lines to the raster surface. The corner-dot plot first
 * refreshes the record's W and H from the surface's scale size.
 */
#include <cmath>

#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/drawing/drawing_primitives.h"

namespace styled_button {

void FrameBox(RasterSurface& s, int x, int y, int w, int h, Color c) { s.FrameRect(RectXYWH(x, y, w, h), c); }

void FillBox(RasterSurface& s, Color c, const Rect& r) { s.FillRect(r, c); }

void StrokeLine(RasterSurface& s, int x1, int y1, int x2, int y2, Color c) { s.DrawLine(x1, y1, x2, y2, c); }

void PlotCornerDots(ButtonRecord& record, RasterSurface& s, Color c) {
  // Rounding is ties to even, so a scale height of 20.5 gives 20. The dots then sit one pixel in
  // from each corner.
  record.H = RoundEven(s.ScaleHeight());
  record.W = RoundEven(s.ScaleWidth());
  const int w = record.W;
  const int h = record.H;
  s.SetPixel(1, 1, c);
  s.SetPixel(1, h - 2, c);
  s.SetPixel(w - 2, 1, c);
  s.SetPixel(w - 2, h - 2, c);
}

}  // namespace styled_button
