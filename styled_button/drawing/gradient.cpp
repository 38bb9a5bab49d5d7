#include <algorithm>
#include <vector>

#include "styled_button/drawing/drawing_primitives.h"

namespace styled_button {
namespace {

// The ramp of n + 1 pixel words from c1 to c2, both already cut to 24 bits.
std::vector<std::uint32_t> BuildRamp(Channels a, Channels b, int n) {
  std::vector<std::uint32_t> ramp(static_cast<std::size_t>(n) + 1);
  if (n == 0) {
    // A single entry is the sum of the halves, each half truncated first.
    ramp[0] = ToPixel(JoinChannels(b.r / 2 + a.r / 2, b.g / 2 + a.g / 2, b.b / 2 + a.b / 2));
    return ramp;
  }
  for (int i = 0; i <= n; ++i) {
    ramp[static_cast<std::size_t>(i)] =
        ToPixel(JoinChannels(a.r + ((b.r - a.r) * i) / n, a.g + ((b.g - a.g) * i) / n, a.b + ((b.b - a.b) * i) / n));
  }
  return ramp;
}

}  // namespace

// Written straight into the surface row by row, clipped there: a face repaints several
// gradients, often reaching past the bottom edge, and building each whole block first
// doubled the writes and paid for rows nobody sees.
void PaintGradient(RasterSurface& s, int x, int y, int w, int h, Color c1, Color c2, int direction) {
  if (w < 1 || h < 1) return;
  const Channels a = SplitChannels(c1 & 0xFFFFFF);
  const Channels b = SplitChannels(c2 & 0xFFFFFF);
  const bool horizontal = direction == GradientHorizontal;
  const std::vector<std::uint32_t> ramp = BuildRamp(a, b, horizontal ? w - 1 : h - 1);
  const int firstRow = std::max(0, -y);
  const int endRow = std::min(h, s.Height() - y);
  for (int row = firstRow; row < endRow; ++row) {
    if (horizontal) {
      s.CopyIn(x, y + row, w, 1, ramp);
    } else {
      s.FillRect({x, y + row, x + w, y + row + 1}, FromPixel(ramp[static_cast<std::size_t>(row)]));
    }
  }
}

}  // namespace styled_button
