/*
 * Checks the top-fade style on a 20 by 20 face: the fade at the top, the plain fill below, the
 * white inner lines, the border with a darker shade line above the bottom and the corner dots.
 * Hot, disabled hot and inactive focused all share the rest runs, while a disabled focused button
 * keeps its dotted rectangle. The focused runs are derived from the rest runs by swapping the
 * plain-fill check for smaller areas that avoid the rectangle.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

constexpr Color kB = 0xA0B0C0;

TEST(PaintTopFade, FacesByState) {
  const std::vector<PixelRun> rest = {// fade over rows 0-9, plain B over rows 10-18
                                      {5, 2, 5, 2, 0xEAEEF1},
                                      {2, 9, 17, 18, kB},
                                      {2, 3, 2, 3, 0xE0E5EA},
                                      // white inner line, border, shade line above the bottom border, dots
                                      {2, 1, 17, 1, 0xFFFFFF},
                                      {1, 2, 1, 17, 0xFFFFFF},
                                      {18, 2, 18, 17, 0xFFFFFF},
                                      {0, 0, 19, 0, 0x6D7D8D},
                                      {0, 0, 0, 19, 0x6D7D8D},
                                      {19, 0, 19, 19, 0x6D7D8D},
                                      {0, 19, 1, 19, 0x6D7D8D},
                                      {18, 19, 19, 19, 0x6D7D8D},
                                      {2, 19, 17, 19, 0x607080},
                                      {1, 1, 1, 1, 0xADBDCD},
                                      {18, 18, 18, 18, 0xADBDCD}};
  // the focus rectangle runs along rows and columns 3 and 16, so the plain part is checked around it
  std::vector<PixelRun> focused = rest;
  // Entry 1 is the plain-fill run; it shrinks to columns 4 to 15 and rows 9 to 15 so it stays
  // inside the rectangle along rows and columns 3 and 16.
  focused[1] = {4, 9, 15, 15, kB};
  // Rows 17 and 18 lie below the rectangle and are still plain; (3, 3) is the rectangle's first
  // dot, inverting the fade color there.
  focused.insert(focused.end(), {{2, 17, 17, 18, kB}, {3, 3, 3, 3, Inverted(0xE0E5EA)}});
  CheckFaces({
      {"fade_rest_h20", {.style = StyleTopFade, .w = 20, .h = 20}, rest},
      {"fade_hot", {.style = StyleTopFade, .state = StateHot, .w = 20, .h = 20}, rest},
      {"fade_disabled_hot_looks_at_rest",
       {.style = StyleTopFade, .state = StateHot, .enabled = false, .w = 20, .h = 20},
       rest},
      {"fade_disabled_focused_keeps_focus_rect",
       {.style = StyleTopFade, .enabled = false, .focused = true, .focusRect = true, .w = 20, .h = 20},
       focused},
      {"fade_focused_inactive_no_focus_rect",
       {.style = StyleTopFade, .focused = true, .active = false, .focusRect = true, .w = 20, .h = 20},
       rest},
      {"fade_pressed",
       {.style = StyleTopFade, .state = StateDown, .w = 20, .h = 20},
       {{5, 9, 5, 9, 0x8696A6},
        {5, 10, 5, 10, 0x8696A6},
        {0, 0, 19, 0, 0x657585},
        {2, 19, 17, 19, 0x3A4A5A},
        {2, 1, 17, 1, 0xFFFFFF}}},
  });
}

}  // namespace
}  // namespace styled_button
