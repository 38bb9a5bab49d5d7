#include "styled_button/painters/window_shape.h"

#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/painters/style_table.h"

namespace styled_button {

void ApplyWindowShape(const ButtonRecord& record, RasterSurface& s) {
  const int corner = StyleRowOf(record.ButtonStyle).corner;
  if (corner == 0) {
    // The plain rectangle follows the surface's present size, not the stored face size.
    s.ApplyWindowRegion(WindowRegion::FromRect({0, 0, RoundEven(s.ScaleWidth()), RoundEven(s.ScaleHeight())}));
    return;
  }
  s.ApplyWindowRegion(WindowRegion::FromRoundRect({0, 0, record.W + 1, record.H + 1}, corner, corner));
}

}  // namespace styled_button
