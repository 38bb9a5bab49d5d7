/*
 * Checks the grey-lines style through CheckFaces, with runs {x1, y1, x2, y2, color} on a 20 x 10
 * face, and checks that painting sets the caption colour and keeps the record's paint state.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

// The same corner colour is expected at (1, 1) and (18, 8) on checked faces, both at rest and hot.
constexpr Color kCheckedDots = 0x8E806D;
// The pressed face and the checked, held face share this middle band over rows 3 to 6.
constexpr Color kPressedFace = 0xDDE4E5;

TEST(PaintGreyLines, FacesByState) {
  // Without a set back colour the rest face is one run of 0xA0B0C0; hot and pressed faces are
  // checked row by row at the edges and single pixels near the corners.
  CheckFaces({
      {"grey_rest", {.style = StyleGreyLines}, {{0, 0, 19, 9, 0xA0B0C0}}},
      {"grey_hot",
       {.style = StyleGreyLines, .state = StateHot},
       {{5, 1, 5, 1, 0xFAFCFC},
        {5, 5, 5, 5, 0xEEF4F4},
        {17, 3, 17, 3, 0xEAF0F0},
        {18, 3, 18, 3, 0xE0E7EA},
        {2, 6, 17, 6, 0xE5EDEE},
        {2, 7, 17, 7, 0xD6E1E4},
        {2, 8, 17, 8, 0xC6D2D7},
        {0, 0, 19, 0, 0xC3CECE},
        {1, 1, 1, 1, 0xBCC7C7}}},
      {"grey_pressed",
       {.style = StyleGreyLines, .state = StateDown},
       {{2, 1, 17, 1, 0xCCD5D7},
        {1, 2, 17, 2, 0xD5DCDE},
        {1, 3, 18, 6, kPressedFace},
        {1, 7, 17, 7, 0xE3EAEB},
        {2, 8, 17, 8, 0xEAEFF0},
        {0, 0, 19, 0, 0x929D9D},
        {18, 8, 18, 8, 0x788182}}},
      {"grey_checked_up",
       {.style = StyleGreyLines, .checked = true},
       {{2, 1, 17, 8, 0xFEFEFE}, {0, 0, 19, 0, 0xAF987A}, {1, 1, 1, 1, kCheckedDots}, {18, 8, 18, 8, kCheckedDots}}},
      {"grey_checked_hot",
       {.style = StyleGreyLines, .state = StateHot, .checked = true},
       {{18, 2, 18, 7, 0xEDF0F2},
        {2, 8, 17, 8, 0xD8DEE4},
        {2, 7, 17, 7, 0xE8ECEF},
        {2, 6, 17, 6, 0xF8F9FA},
        {2, 5, 17, 5, 0xFEFEFE},
        {18, 8, 18, 8, kCheckedDots}}},
      {"grey_checked_held", {.style = StyleGreyLines, .checked = true, .held = true}, {{1, 3, 18, 6, kPressedFace}}},
  });
}

// Each case starts ForeColor at 0x0000FF and expects the style to overwrite it: 0xFFFFFF when the
// state is StateDown and 0x000000 otherwise, whether or not the button is checked or held.
TEST(PaintGreyLines, CaptionColorBelongsToTheStyle) {
  struct Case {
    const char* name;
    Look look;
    Color foreColor;
  };
  const Case cases[] = {
      {"rest resets a custom color", {.style = StyleGreyLines}, 0x000000},
      {"hot", {.style = StyleGreyLines, .state = StateHot}, 0x000000},
      {"pressed turns white", {.style = StyleGreyLines, .state = StateDown}, 0xFFFFFF},
      {"checked and held, state at rest", {.style = StyleGreyLines, .checked = true, .held = true}, 0x000000},
      {"checked, pressed", {.style = StyleGreyLines, .state = StateDown, .checked = true, .held = true}, 0xFFFFFF},
      {"checked up", {.style = StyleGreyLines, .state = StateHot, .checked = true}, 0x000000},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case keeps one case's ForeColor and PaintState from reaching the next.
    PaintFixture f;
    f.record.ForeColor = 0x0000FF;
    PaintLook(f, c.look);
    EXPECT_EQ(f.record.ForeColor, c.foreColor) << c.name;
    // PaintState must equal the Look's state even for checked buttons, including a checked, held
    // button at rest.
    EXPECT_EQ(f.record.PaintState, c.look.state) << c.name << ": a checked button keeps its paint state";
  }
}

}  // namespace
}  // namespace styled_button
