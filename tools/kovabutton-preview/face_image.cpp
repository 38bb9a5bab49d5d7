/*
 * Copies a painted surface row by row into an ARGB image: pixels inside the window region keep
 * their color with full alpha, and all others become fully transparent.
 */
#include "face_image.h"

namespace styled_button::preview {

QImage FaceImage(const RasterSurface& s) {
  QImage image(s.Width(), s.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < s.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint32_t* bits = s.Bits() + static_cast<std::size_t>(y) * s.Width();
    for (int x = 0; x < s.Width(); ++x) line[x] = s.InWindowRegion(x, y) ? (bits[x] | 0xFF000000u) : 0u;
  }
  return image;
}

}  // namespace styled_button::preview
