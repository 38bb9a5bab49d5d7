#include "styled_button/drawing/colour_arithmetic.h"
#include "styled_button/drawing/drawing_primitives.h"

namespace styled_button {
namespace {

// Corner ellipse of the rounded styles; 0 means the plain rectangle.
int CornerOf(int style) {
  switch (style) {
    case StyleSchemeFramed:
    case StyleSoftPanel:
    case StyleHoverPanel:
    case StyleTopFade: return 3;
    case StyleGreyLines:
    case StyleTopHighlight: return 4;
    default: return 0;
  }
}

}  // namespace

void ApplyWindowShape(const ButtonRecord& record, RasterSurface& s) {
  const int corner = CornerOf(record.ButtonStyle);
  if (corner == 0) {
    // The plain rectangle follows the surface's present size, not the stored face size.
    s.ApplyWindowRegion(WindowRegion::FromRect({0, 0, RoundEven(s.ScaleWidth()), RoundEven(s.ScaleHeight())}));
    return;
  }
  s.ApplyWindowRegion(WindowRegion::FromRoundRect({0, 0, record.W + 1, record.H + 1}, corner, corner));
}

}  // namespace styled_button
