#include "styled_button/control/host_codes.h"

#include <gtest/gtest.h>

namespace styled_button {
namespace {

// Every host shows a MousePointer code through this one reading of it.
TEST(PointerShapeOf, EveryCodeHasOneShape) {
  struct Case {
    std::int16_t code;
    bool has_icon;
    PointerShape shape;
  };
  const Case cases[] = {
      {0, false, PointerShape::Default},
      {1, false, PointerShape::Arrow},
      {2, false, PointerShape::Cross},
      {3, false, PointerShape::IBeam},
      {4, false, PointerShape::Arrow},
      {5, false, PointerShape::SizeAll},
      {6, false, PointerShape::SizeNeSw},
      {7, false, PointerShape::SizeNs},
      {8, false, PointerShape::SizeNwSe},
      {9, false, PointerShape::SizeWe},
      {10, false, PointerShape::UpArrow},
      {11, false, PointerShape::Wait},
      {12, false, PointerShape::No},
      {13, false, PointerShape::ArrowAndWait},
      {14, false, PointerShape::Help},
      {15, false, PointerShape::SizeAll},
      // the custom icon only once there is one; an icon changes no standard shape
      {99, true, PointerShape::CustomIcon},
      {99, false, PointerShape::Default},
      {2, true, PointerShape::Cross},
      {0, true, PointerShape::Default},
      // beyond the standard shapes
      {16, false, PointerShape::Default},
      {98, true, PointerShape::Default},
      {-1, false, PointerShape::Default},
      {-32768, true, PointerShape::Default},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointerShapeOf(c.code, c.has_icon), c.shape) << c.code << (c.has_icon ? " with an icon" : "");
  }
}

}  // namespace
}  // namespace styled_button
