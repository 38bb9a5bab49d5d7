/*
 * Checks faces painted in the flat style for each scheme and state through CheckFaces, where each
 * case gives a name, a Look and pixel runs {x1, y1, x2, y2, color}, with both corners inclusive,
 * over a 20 x 10 face.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

TEST(PaintFlat, FacesAndEdgesBySchemeAndState) {
  // The same edge colour is expected on the blue scheme's hot and checked borders.
  constexpr Color kBlueEdge = 0xC56A31;
  // A rest face is one run over the whole face with no border, while hot, pressed and checked
  // faces fill the inset area from (1, 1) to (18, 8) and draw a one-pixel ring on rows 0 and 9 and
  // columns 0 and 19. Scheme 4 is passed as a plain number: its pressed face is one run of 0 over
  // the whole face. Setting enabled false, focused and focusRect leaves the flat rest face
  // unchanged.
  CheckFaces({
      {"flat_custom_rest_has_no_border", {.style = StyleFlat, .back = 0x808080}, {{0, 0, 19, 9, 0x808080}}},
      {"flat_custom_hot",
       {.style = StyleFlat, .state = StateHot, .back = 0x808080},
       {{1, 1, 18, 8, 0x888888},
        {0, 0, 19, 0, 0x616161},
        {0, 9, 19, 9, 0x616161},
        {0, 0, 0, 9, 0x616161},
        {19, 0, 19, 9, 0x616161}}},
      {"flat_custom_pressed",
       {.style = StyleFlat, .state = StateDown, .back = 0x808080},
       {{1, 1, 18, 8, 0x6C6C6C}, {0, 0, 19, 0, 0x616161}}},
      {"flat_unknown_scheme_hot",
       {.style = StyleFlat, .state = StateHot, .scheme = 4, .back = 0x808080},
       {{1, 1, 18, 8, 0x080808}, {0, 0, 19, 0, 0}, {19, 0, 19, 9, 0}}},
      {"flat_unknown_scheme_pressed",
       {.style = StyleFlat, .state = StateDown, .scheme = 4, .back = 0x808080},
       {{0, 0, 19, 9, 0x000000}}},
      {"flat_blue_rest_is_back_color", {.style = StyleFlat, .scheme = SchemeBlue}, {{0, 0, 19, 9, 0xA0B0C0}}},
      {"flat_blue_hot",
       {.style = StyleFlat, .state = StateHot, .scheme = SchemeBlue},
       {{1, 1, 18, 8, 0xF6DAC9}, {0, 0, 19, 0, kBlueEdge}, {0, 9, 19, 9, kBlueEdge}}},
      {"flat_olive_pressed",
       {.style = StyleFlat, .state = StateDown, .scheme = SchemeOlive},
       {{1, 1, 18, 8, 0xA6C2C0}, {0, 0, 19, 0, 0x70A093}}},
      {"flat_blue_checked",
       {.style = StyleFlat, .scheme = SchemeBlue, .checked = true},
       {{1, 1, 18, 8, 0xE1C5B4}, {0, 0, 19, 0, kBlueEdge}, {19, 0, 19, 9, kBlueEdge}}},
      {"flat_blue_checked_under_pointer",
       {.style = StyleFlat, .scheme = SchemeBlue, .checked = true, .pointerOver = true},
       {{1, 1, 18, 8, 0xEBCFBE}, {0, 9, 19, 9, kBlueEdge}}},
      {"flat_has_no_disabled_look_nor_focus_rect",
       {.style = StyleFlat, .back = 0x808080, .enabled = false, .focused = true, .focusRect = true},
       {{0, 0, 19, 9, 0x808080}}},
  });
}

}  // namespace
}  // namespace styled_button
