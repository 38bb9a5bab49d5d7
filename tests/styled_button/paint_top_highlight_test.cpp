/*
 * Checks the top-highlight style on a 20 by 20 face: a fade into the fill over the upper rows, a
 * darker lower ramp, a one-pixel border and corner dots. Hot changes only the border color,
 * disabled flattens the middle row and lightens border and dots, and a paint state outside the
 * known ones draws only the dots over the cleared surface.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

constexpr Color kB = 0xA0B0C0;

TEST(PaintTopHighlight, FourStepsByState) {
  CheckFaces({
      {"highlight_rest_h20",
       {.style = StyleTopHighlight, .w = 20, .h = 20},
       {// rows 0-4 fade to B, row 5 keeps the fill, rows 6-18 the first rows of the lower ramp
        {2, 1, 17, 1, 0xD8E2EC},
        {1, 4, 18, 4, kB},
        {1, 5, 18, 5, 0x98A8B8},
        {1, 6, 18, 6, 0x93A3B3},
        {2, 18, 17, 18, 0xC3CED9},
        {0, 0, 19, 0, 0x4C5C6C},
        {0, 19, 19, 19, 0x4C5C6C},
        {0, 1, 0, 18, 0x4C5C6C},
        {19, 1, 19, 18, 0x4C5C6C},
        {1, 1, 1, 1, 0x445464},
        {18, 18, 18, 18, 0x445464}}},
      {"highlight_hot_border",
       {.style = StyleTopHighlight, .state = StateHot, .w = 20, .h = 20},
       {{0, 0, 19, 0, 0x596979}, {1, 5, 18, 5, 0x98A8B8}}},
      {"highlight_disabled",
       {.style = StyleTopHighlight, .state = StateHot, .enabled = false, .w = 20, .h = 20},
       {{1, 5, 18, 5, kB}, {0, 0, 19, 0, 0x6D7D8D}, {1, 1, 1, 1, 0x657585}}},
      {"highlight_stray_state_only_dots",
       {.style = StyleTopHighlight, .state = 5, .w = 20, .h = 20},
       {{0, 0, 19, 0, kCleared}, {2, 1, 17, 18, kCleared}, {1, 1, 1, 1, 0x445464}, {18, 18, 18, 18, 0x445464}}},
  });
}

}  // namespace
}  // namespace styled_button
