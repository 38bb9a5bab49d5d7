// Contrast of a text measured on a rendered picture, for the readability tests.
#pragma once

#include <QImage>
#include <QRect>

namespace test_support {

// Within `box`, the color most of it shows is taken as the background; the
// answer is the strongest contrast of any other color there against it (1
// when the box holds one color, 0 when it is empty).
double TextContrast(const QImage& picture, const QRect& box);

}  // namespace test_support
