/*
 * Checks the hover-panel style through CheckFaces on a 20 x 10 face: rest and disabled faces are
 * one plain run, and hot, pressed and checked faces draw a kEdge border, a white ring, kDots at
 * the ring's corners and banded rows inside.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

constexpr Color kEdge = 0xCA9E61;
constexpr Color kDots = 0xFFEBAE;  // the edge lightened by 0.3

// A disabled button in StateHot keeps the flat rest face, and a checked button at rest shows the
// pressed row 2 colour.
TEST(PaintHoverPanel, FacesByState) {
  CheckFaces({
      {"panel_rest", {.style = StyleHoverPanel}, {{0, 0, 19, 9, 0xA0B0C0}}},
      {"panel_disabled_hot_stays_flat",
       {.style = StyleHoverPanel, .state = StateHot, .enabled = false},
       {{0, 0, 19, 9, 0xA0B0C0}}},
      {"panel_hot",
       {.style = StyleHoverPanel, .state = StateHot},
       {// border, white ring, lightened dots
        {0, 0, 19, 0, kEdge},
        {0, 9, 19, 9, kEdge},
        {0, 0, 0, 9, kEdge},
        {19, 0, 19, 9, kEdge},
        {1, 1, 18, 1, 0xFFFFFF},
        {1, 8, 18, 8, 0xFFFFFF},
        {1, 1, 1, 8, 0xFFFFFF},
        {18, 1, 18, 8, 0xFFFFFF},
        {1, 1, 1, 1, kDots},
        {1, 8, 1, 8, kDots},
        {18, 1, 18, 1, kDots},
        {18, 8, 18, 8, kDots},
        // the fade to row 5, then the plain band from row round(10 / 1.7) = 6
        {2, 2, 17, 2, 0xFDF8ED},
        {2, 5, 17, 5, 0xFBF2DF},
        {2, 6, 17, 7, 0xF8ECD0}}},
      {"panel_pressed",
       {.style = StyleHoverPanel, .state = StateDown, .back = 0x000000},
       {{0, 0, 19, 0, kEdge},
        {2, 1, 17, 1, 0xFFFFFF},
        {18, 8, 18, 8, kDots},
        {2, 2, 17, 2, 0xF2E0B6},
        {2, 7, 17, 7, 0xF7EED4}}},
      {"panel_checked_is_drawn_pressed", {.style = StyleHoverPanel, .checked = true}, {{2, 2, 17, 2, 0xF2E0B6}}},
  });
}

}  // namespace
}  // namespace styled_button
