#include <algorithm>
#include <vector>

#include "styled_button/drawing_primitives.h"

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
    ramp[static_cast<std::size_t>(i)] = ToPixel(JoinChannels(a.r + ((b.r - a.r) * i) / n,
                                                             a.g + ((b.g - a.g) * i) / n,
                                                             a.b + ((b.b - a.b) * i) / n));
  }
  return ramp;
}

}  // namespace

void PaintGradient(RasterSurface& s, int x, int y, int w, int h, Colour c1, Colour c2, int direction) {
  if (w < 1 || h < 1) return;
  const Channels a = SplitChannels(c1 & 0xFFFFFF);
  const Channels b = SplitChannels(c2 & 0xFFFFFF);
  const bool horizontal = direction == GradientHorizontal;
  const std::vector<std::uint32_t> ramp = BuildRamp(a, b, horizontal ? w - 1 : h - 1);
  std::vector<std::uint32_t> block(static_cast<std::size_t>(w) * h);
  for (int row = 0; row < h; ++row) {
    std::uint32_t* line = &block[static_cast<std::size_t>(row) * w];
    if (horizontal) {
      std::copy(ramp.begin(), ramp.end(), line);
    } else {
      std::fill(line, line + w, ramp[static_cast<std::size_t>(row)]);
    }
  }
  s.CopyIn(x, y, w, h, block);
}

}  // namespace styled_button
