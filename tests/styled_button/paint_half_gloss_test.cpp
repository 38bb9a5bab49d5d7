/*
 * Checks the half-gloss style through CheckFaces on a 20 x 10 face: the rest face has rows of a
 * gloss with no border, and hot, pressed and checked faces add a one-pixel kBorder ring.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

constexpr Color kBorder = 0x800000;

// The disabled case expects the same top row as the enabled rest face; checked with pointerOver
// expects the pressed top-row colour.
TEST(PaintHalfGloss, FacesByState) {
  CheckFaces({
      {"gloss_rest_has_no_border",
       {.style = StyleHalfGloss},
       {{0, 0, 19, 0, 0xDAE2EA}, {0, 4, 19, 4, 0xA0B0C0}, {0, 5, 19, 5, 0xA0B0C0}, {0, 9, 19, 9, 0x8292A2}}},
      {"gloss_disabled_is_drawn_enabled", {.style = StyleHalfGloss, .enabled = false}, {{0, 0, 19, 0, 0xDAE2EA}}},
      {"gloss_hot",
       {.style = StyleHalfGloss, .state = StateHot, .back = 0x000000},
       {{1, 1, 18, 1, 0xC6F0FF}, {0, 0, 19, 0, kBorder}, {0, 9, 19, 9, kBorder}, {19, 0, 19, 9, kBorder}}},
      {"gloss_pressed",
       {.style = StyleHalfGloss, .state = StateDown, .back = 0xFFFFFF},
       {{1, 1, 18, 1, 0x5598FE}, {0, 0, 0, 9, kBorder}}},
      {"gloss_checked", {.style = StyleHalfGloss, .checked = true}, {{1, 1, 18, 1, 0x86D1FF}, {0, 0, 19, 0, kBorder}}},
      {"gloss_checked_under_pointer",
       {.style = StyleHalfGloss, .checked = true, .pointerOver = true},
       {{1, 1, 18, 1, 0x5598FE}, {0, 9, 19, 9, kBorder}}},
  });
}

}  // namespace
}  // namespace styled_button
