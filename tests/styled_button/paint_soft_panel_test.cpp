/*
 * Checks the soft-panel look by listing the pixel runs expected on painted faces for rest, focus,
 * default, inactive, disabled, hot and pressed looks. Each run reads left, top, right, bottom and
 * color, both ends included, over a 20 by 10 face. The rest runs are built once and reused, so an
 * inactive focused button must paint exactly like one at rest.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

// Corner color at (1, 1) and (18, 8) at rest; the hot and pressed looks put a dot at (18, 1) too,
// and the disabled look paints both corners flat instead.
constexpr Color kDots = 0xBE965F;

TEST(PaintSoftPanel, RestAndMarks) {
  // Face interior shared by the rest look: six fade rows between the inner lines plus the two
  // corner dots, with no outer border.
  const std::vector<PixelRun> restFace = {
      // the upper fade from row 1 (entry 1 on row 2), the lower fade from the middle (row 5)
      {2, 2, 17, 2, 0xACBCCC}, {2, 3, 17, 3, 0xABBBCB}, {2, 4, 17, 4, 0xA9B9C9}, {2, 5, 17, 5, 0x9BABBB},
      {2, 6, 17, 6, 0x97A7B7}, {2, 7, 17, 7, 0x92A2B2}, {1, 1, 1, 1, kDots},     {18, 8, 18, 8, kDots}};
  // Copied so the border and white inner lines can be appended without changing the face-only
  // runs.
  std::vector<PixelRun> rest = restFace;
  rest.insert(rest.end(), {{0, 0, 19, 0, 0x707070},
                           {0, 9, 19, 9, 0x707070},
                           {2, 1, 17, 1, 0xFFFFFF},
                           {1, 2, 1, 7, 0xFFFFFF},
                           {18, 2, 18, 7, 0xFFFFFF}});
  // Focus shows as a darker border, yellow inner lines and a dotted rectangle starting inverted at
  // (2, 2) and plain at (3, 2). A default button takes the same border but no dotted rectangle.
  // Disabled, it drops the dots and focus marks even when focused.
  CheckFaces({
      {"soft_rest", {.style = StyleSoftPanel}, rest},
      {"soft_focused_rest",
       {.style = StyleSoftPanel, .focused = true, .focusRect = true},
       {{0, 0, 19, 0, 0xA77532},
        {19, 1, 19, 9, 0xA77532},
        {2, 1, 17, 1, 0xFBD848},
        {1, 2, 1, 7, 0xFBD848},
        {2, 2, 2, 2, Inverted(0xACBCCC)},
        {3, 2, 3, 2, 0xACBCCC},
        {1, 1, 1, 1, kDots}}},
      {"soft_default_rest_has_no_focus_rect",
       {.style = StyleSoftPanel, .defaultButton = true, .focusRect = true},
       {{0, 0, 19, 0, 0xA77532}, {2, 8, 17, 8, 0xFBD848}, {2, 2, 17, 2, 0xACBCCC}}},
      {"soft_focused_inactive", {.style = StyleSoftPanel, .focused = true, .active = false, .focusRect = true}, rest},
      {"soft_disabled_has_no_marks",
       {.style = StyleSoftPanel, .enabled = false, .focused = true, .focusRect = true},
       {{0, 0, 19, 0, 0x607080},
        {0, 1, 0, 9, 0x607080},
        {2, 1, 17, 1, 0xE0F0FF},
        {18, 2, 18, 7, 0xE0F0FF},
        {2, 2, 17, 7, 0xA8B8C8},
        {1, 1, 1, 1, 0x98A8B8},
        {18, 8, 18, 8, 0x98A8B8}}},
  });
}

// Hot adds side shading and a darker border; pressed darkens the border further and lightens the
// face.
TEST(PaintSoftPanel, HotAndPressed) {
  CheckFaces({
      {"soft_hot_side_shading",
       {.style = StyleSoftPanel, .state = StateHot},
       {// the right strips start at W - 6 = 14, five pixels wide, the upper one fading outwards
        {13, 3, 13, 3, 0xFFF5DF},
        {13, 4, 13, 4, 0xFFF4DD},
        {14, 3, 14, 4, 0xFFF7E4},
        {15, 3, 15, 4, 0xFFF5DF},
        {17, 3, 17, 4, 0xFFF1D3},
        {14, 5, 14, 5, 0xFFE4AF},
        {5, 3, 5, 4, 0xFFF7E4},
        {2, 3, 2, 4, 0xFFF0D2},
        {18, 2, 18, 7, 0xFFFFFF},
        {0, 0, 19, 0, 0xA77532},
        {18, 1, 18, 1, kDots}}},
      {"soft_pressed",
       {.style = StyleSoftPanel, .state = StateDown},
       {{0, 0, 19, 0, 0x5C411D},
        {19, 0, 19, 9, 0x5C411D},
        {2, 1, 17, 1, 0xB39C71},
        {18, 1, 18, 1, kDots},
        {2, 2, 18, 2, 0xD6C6A9},
        {1, 2, 1, 2, 0xCFB073},
        {6, 3, 13, 3, 0xECD9B9},
        {1, 1, 1, 1, kDots}}},
  });
}

}  // namespace
}  // namespace styled_button
