/*
 * Checks the looks drawn with the fixed desktop 3-D edge colors: raised, thin, hover-thin and
 * hover-raised styles at rest, hot, pressed, checked, disabled and focused. Each case lists pixel
 * runs as left, top, right, bottom and color, both ends included, over a 20 by 10 face. The last
 * test pins the rule that the dotted focus rectangle needs run mode and an active window, while
 * focus still draws the black outer frame.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

// The fixed desktop colors the 3-D edges are drawn in.
constexpr Color kLight = 0xC8D0D4;
// The shadow, workspace and gray-text names share one value but mark different parts of a look, so
// each run names what it checks.
constexpr Color kDarkShadow = 0x404040;
constexpr Color kHighlight = 0xFFFFFF;
constexpr Color kShadow = 0x808080;
constexpr Color kWorkspace = 0x808080;
constexpr Color kGrayText = 0x808080;
// Fill expected inside the edges for the looks that are neither checked nor cleared.
constexpr Color kB = 0xA0B0C0;

// At rest the edge is two pixels on each side, leaving the face at columns 2 to 17 and rows 2 to
// 7.
TEST(PaintSystemEdge, RaisedStyle) {
  // The focus rectangle's right and bottom are exclusive: (4, 4, 16, 6) covers columns 4 to 15 and
  // rows 4 to 5. Pixels where x + y is even are inverted, so (4, 4), (14, 4), (5, 5) and (15, 5)
  // flip while (5, 4) does not. Pressed uses one flat ring instead of highlight and shadow. A
  // default button gets the black frame without the dotted rectangle. Checked swaps to a sunken
  // edge, lightens the fill and draws the ring in the workspace color rather than inverting. Hot
  // matches rest.
  CheckFaces({
      {"raised_rest",
       {.style = StyleRaised},
       {{0, 0, 18, 0, kLight},
        {0, 0, 0, 8, kLight},
        {0, 9, 19, 9, kDarkShadow},
        {19, 0, 19, 9, kDarkShadow},
        {1, 1, 17, 1, kHighlight},
        {1, 1, 1, 7, kHighlight},
        {1, 8, 18, 8, kShadow},
        {18, 1, 18, 8, kShadow},
        {2, 2, 17, 7, kB}}},
      {"raised_focused_rest",
       {.style = StyleRaised, .focused = true, .focusRect = true},
       {// black outer frame, the workspace ring and the raised edge pulled in by one pixel
        {0, 0, 19, 0, 0},
        {0, 0, 0, 9, 0},
        {0, 9, 19, 9, 0},
        {19, 0, 19, 9, 0},
        {1, 8, 18, 8, kWorkspace},
        {18, 1, 18, 8, kWorkspace},
        {1, 1, 16, 1, kHighlight},
        {1, 1, 1, 6, kHighlight},
        {2, 7, 17, 7, kShadow},
        {17, 2, 17, 7, kShadow},
        // the dotted focus rectangle (4, 4, 16, 6) over the face
        {2, 2, 16, 3, kB},
        {4, 4, 4, 4, Inverted(kB)},
        {5, 4, 5, 4, kB},
        {14, 4, 14, 4, Inverted(kB)},
        {5, 5, 5, 5, Inverted(kB)},
        {15, 5, 15, 5, Inverted(kB)},
        {16, 4, 16, 6, kB},
        {2, 4, 3, 6, kB}}},
      {"raised_pressed",
       {.style = StyleRaised, .state = StateDown},
       {{0, 0, 19, 0, 0},
        {0, 0, 0, 9, 0},
        {0, 9, 19, 9, 0},
        {19, 0, 19, 9, 0},
        {1, 1, 18, 1, 0x99A8AC},
        {1, 1, 1, 8, 0x99A8AC},
        {1, 8, 18, 8, 0x99A8AC},
        {18, 1, 18, 8, 0x99A8AC},
        {2, 2, 17, 7, kB}}},
      {"raised_focused_pressed_keeps_focus_rect_not_default_frame",
       {.style = StyleRaised, .state = StateDown, .focused = true, .focusRect = true},
       {{0, 0, 19, 0, 0}, {1, 1, 18, 1, 0x99A8AC}, {18, 1, 18, 8, 0x99A8AC}, {4, 4, 4, 4, Inverted(kB)}}},
      {"raised_default_button_without_focus_rect",
       {.style = StyleRaised, .defaultButton = true},
       {{0, 0, 19, 0, 0}, {19, 0, 19, 9, 0}, {1, 8, 18, 8, kWorkspace}, {4, 4, 4, 4, kB}}},
      {"raised_checked_focused",
       {.style = StyleRaised, .checked = true, .focused = true, .focusRect = true},
       {// sunken edge over the lighter face, then the workspace ring (4, 4, 17, 7)
        {0, 0, 18, 0, kShadow},
        {0, 9, 19, 9, kHighlight},
        {1, 1, 17, 1, kDarkShadow},
        {1, 8, 18, 8, kLight},
        {4, 4, 16, 4, kWorkspace},
        {4, 6, 16, 6, kWorkspace},
        {4, 4, 4, 6, kWorkspace},
        {16, 4, 16, 6, kWorkspace},
        {2, 2, 17, 3, 0xA5B5C5},
        {5, 5, 15, 5, 0xA5B5C5},
        {17, 4, 17, 7, 0xA5B5C5}}},
      {"raised_hot",
       {.style = StyleRaised, .state = StateHot},
       {{0, 0, 18, 0, kLight}, {19, 0, 19, 9, kDarkShadow}, {1, 1, 17, 1, kHighlight}, {2, 2, 17, 7, kB}}},
  });
}

// Hover-thin shows no edge at rest, a one-pixel raised edge when hot and a sunken gray and
// highlight edge when pressed. Checked only lightens the fill. Disabled thin keeps its edge over
// the cleared surface, while disabled hover-raised shows no edge at all. The thin focus rectangle
// sits three pixels in, so (3, 3) is inverted and (4, 3) is not.
TEST(PaintSystemEdge, ThinAndHoverStyles) {
  CheckFaces({
      {"hover_thin_rest_has_no_edge", {.style = StyleHoverThin}, {{0, 0, 19, 9, kB}}},
      {"hover_thin_hot",
       {.style = StyleHoverThin, .state = StateHot},
       {{0, 0, 18, 0, kHighlight},
        {0, 0, 0, 8, kHighlight},
        {0, 9, 19, 9, kShadow},
        {19, 0, 19, 9, kShadow},
        {1, 1, 18, 8, kB}}},
      {"hover_thin_pressed",
       {.style = StyleHoverThin, .state = StateDown},
       {{0, 0, 19, 0, kGrayText},
        {0, 0, 0, 9, kGrayText},
        {1, 9, 19, 9, kHighlight},
        {19, 1, 19, 9, kHighlight},
        {1, 1, 18, 8, kB}}},
      {"hover_thin_checked_is_fill_only", {.style = StyleHoverThin, .checked = true}, {{0, 0, 19, 9, 0xA5B5C5}}},
      {"thin_disabled_shows_cleared_surface",
       {.style = StyleThinRaised, .enabled = false},
       {{0, 0, 18, 0, kHighlight},
        {0, 0, 0, 8, kHighlight},
        {0, 9, 19, 9, kShadow},
        {19, 0, 19, 9, kShadow},
        {1, 1, 18, 8, kCleared}}},
      {"hover_raised_disabled_has_no_edge", {.style = StyleHoverRaised, .enabled = false}, {{0, 0, 19, 9, kCleared}}},
      {"hover_raised_pressed_is_sunken",
       {.style = StyleHoverRaised, .state = StateDown},
       {{0, 0, 18, 0, kShadow},
        {19, 0, 19, 9, kHighlight},
        {1, 1, 17, 1, kDarkShadow},
        {18, 1, 18, 8, kLight},
        {2, 2, 17, 7, kB}}},
      {"thin_focused_rect_inset_3",
       {.style = StyleThinRaised, .focused = true, .focusRect = true},
       {{3, 3, 3, 3, Inverted(kB)}, {4, 3, 4, 3, kB}, {0, 0, 18, 0, kHighlight}, {0, 9, 19, 9, kShadow}}},
  });
}

// Designer mode and an inactive window both leave the face plain where the dotted rectangle would
// be, yet keep the black frame. Hover-thin in an inactive window draws nothing but fill.
TEST(PaintSystemEdge, FocusRectOnlyInRunModeAndActiveWindow) {
  CheckFaces({
      {"designer",
       {.style = StyleRaised, .focused = true, .focusRect = true, .userMode = false},
       {{4, 4, 15, 5, kB}, {0, 0, 19, 0, 0}}},
      {"inactive_window",
       {.style = StyleRaised, .focused = true, .active = false, .focusRect = true},
       {{4, 4, 15, 5, kB}, {0, 0, 19, 0, 0}}},
      {"hover_thin_inactive",
       {.style = StyleHoverThin, .focused = true, .active = false, .focusRect = true},
       {{0, 0, 19, 9, kB}}},
  });
}

}  // namespace
}  // namespace styled_button
