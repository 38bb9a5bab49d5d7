/*
 * Measures text contrast on a rendered picture. It counts each opaque color inside a box, takes
 * the most frequent one as the background, and returns the strongest contrast ratio of any color
 * in the box against it.
 */
#include "tests/support/picture_contrast.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/color_contrast.h"

namespace test_support {
namespace {

// 0x00BBGGRR, as the contrast measure takes colors.
std::uint32_t Ref(QRgb p) {
  return static_cast<std::uint32_t>(qRed(p)) | (static_cast<std::uint32_t>(qGreen(p)) << 8) |
         (static_cast<std::uint32_t>(qBlue(p)) << 16);
}

}  // namespace

double TextContrast(const QImage& picture, const QRect& box) {
  std::map<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    // Both box bounds are inclusive. Forcing alpha to 0xFF merges colors that differ only in
    // alpha.
    for (int x = box.left(); x <= box.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
  }
  if (counts.empty()) return 0;
  QRgb back = counts.begin()->first;
  for (const auto& [color, n] : counts) {
    // On a tie the first color in map order is kept; back is always a key already, so counts[back]
    // inserts nothing.
    if (n > counts[back]) back = color;
  }
  // Starting at 1 makes a box of one color answer 1, the ratio of a color against itself.
  double best = 1;
  for (const auto& [color, n] : counts) best = std::max(best, platform::ContrastRatio(Ref(color), Ref(back)));
  return best;
}

}  // namespace test_support
