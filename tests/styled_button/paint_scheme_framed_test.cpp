/*
 * Checks the scheme-framed style through CheckFaces, where faces are built from BlueBorder and
 * Join over rows of fades, focus sets and dotted focus rectangles, Inverted marking a pixel drawn
 * inverted over the given colour. The cases cover rest, pressed and checked faces, focus marks for
 * active, inactive and default buttons, the silver scheme's split face at height 21 and scheme 4.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

// kB is the colour the rest faces expect when no back colour is set.
constexpr Color kB = 0xA0B0C0;
constexpr Color kBlueBorder = 0x743C00;
constexpr Color kBlueDots = 0xC1894D;

// The border of the blue, silver and custom schemes with its corner dots.
std::vector<PixelRun> BlueBorder(int w, int h) {
  // The side columns run from row 1 to h - 2 so corners are listed once; for 20 x 10 that is rows
  // 0 and 9, columns 0 and 19 over rows 1 to 8, and dots at (1, 1), (1, 8), (18, 1) and (18, 8).
  return {{0, 0, w - 1, 0, kBlueBorder},   {0, h - 1, w - 1, h - 1, kBlueBorder},
          {0, 1, 0, h - 2, kBlueBorder},   {w - 1, 1, w - 1, h - 2, kBlueBorder},
          {1, 1, 1, 1, kBlueDots},         {1, h - 2, 1, h - 2, kBlueDots},
          {w - 2, 1, w - 2, 1, kBlueDots}, {w - 2, h - 2, w - 2, h - 2, kBlueDots}};
}

std::vector<PixelRun> Join(std::vector<PixelRun> a, const std::vector<PixelRun>& b) {
  // a is taken by value, so the caller's list is left as it was and the border runs are appended
  // to a copy.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The blue focus frame set on a 20 x 10 face, by line: two rows at the top, the sides, two rows at the bottom.
const std::vector<PixelRun> kBlueFocusSet = {
    {3, 2, 16, 2, 0xF6D4BC}, {2, 1, 17, 1, 0xFFE7CE},  {1, 2, 1, 7, 0xE6AF8E},  {18, 2, 18, 7, 0xE6AF8E},
    {2, 3, 2, 6, 0xF4D1B8},  {17, 3, 17, 6, 0xF4D1B8}, {3, 7, 16, 7, 0xE4AD89}, {2, 8, 17, 8, 0xEE8269}};

TEST(PaintSchemeFramed, LightFaceAtRestAndPressed) {
  // A checked button is drawn pressed; with focus it shows the dotted rectangle instead of the
  // focus set. A disabled face uses the same grey colours whatever the scheme, and shows no focus
  // mark even with focusRect set.
  CheckFaces({
      {"framed_blue_rest",
       {.style = StyleSchemeFramed, .scheme = SchemeBlue},
       Join(
           {// the top fade, the face fade below it, then the shading lines
            {2, 1, 17, 1, 0xB8C8D8},
            {2, 2, 17, 2, 0xB6C6D6},
            {2, 4, 17, 4, 0xAABACA},
            {2, 5, 17, 5, 0xA8B8C8},
            {2, 6, 17, 6, 0x9DADBD},
            {2, 7, 17, 7, 0x93A3B3},
            {2, 8, 17, 8, 0x8999A9},
            {18, 2, 18, 7, 0x8C9CAC},
            {1, 2, 1, 7, 0xD0D8E0}},
           BlueBorder(20, 10))},
      // no focus set on the pressed face, so the keyboard focus shows as the dotted rectangle
      {"framed_checked_is_drawn_pressed_with_the_focus_rect_not_the_set",
       {.style = StyleSchemeFramed, .scheme = SchemeBlue, .checked = true, .focused = true},
       Join({{2, 1, 17, 1, 0x778797},
             {3, 2, 17, 2, 0x8696A6},
             {2, 8, 17, 8, 0xA3B3C3},
             {1, 2, 1, 7, 0x778797},
             {2, 2, 2, 7, 0x8696A6},
             {18, 2, 18, 7, 0xAABACA},
             {3, 3, 3, 3, Inverted(0x93A3B3)},
             {4, 3, 4, 3, 0x93A3B3},
             {4, 4, 15, 5, 0x93A3B3},
             {17, 3, 17, 7, 0x93A3B3}},
            BlueBorder(20, 10))},
      {"framed_disabled_ignores_scheme",
       {.style = StyleSchemeFramed, .scheme = SchemeOlive, .enabled = false, .focused = true, .focusRect = true},
       {{0, 0, 19, 0, 0x8696A6},
        {0, 9, 19, 9, 0x8696A6},
        {0, 0, 0, 9, 0x8696A6},
        {19, 0, 19, 9, 0x8696A6},
        {2, 1, 17, 8, 0xC1CDD7},
        {1, 2, 1, 7, 0xC1CDD7},
        {18, 2, 18, 7, 0xC1CDD7},
        {1, 1, 1, 1, 0x8696A6},
        {18, 8, 18, 8, 0x8696A6}}},
      {"framed_olive_border",
       {.style = StyleSchemeFramed, .scheme = SchemeOlive},
       {{0, 0, 19, 0, 0x066237}, {19, 0, 19, 9, 0x066237}, {1, 1, 1, 1, 0x53AF84}, {18, 8, 18, 8, 0x53AF84}}},
  });
}

TEST(PaintSchemeFramed, FocusMarks) {
  // The dotted rectangle inverts every other pixel: (2, 2) and (4, 2) are inverted while (3, 2)
  // keeps the focus set's colour.
  const PixelRun dottedCorner{2, 2, 2, 2, Inverted(0xF4D1B8)};
  const PixelRun dottedRow{4, 2, 4, 2, Inverted(0xF6D4BC)};
  // A focused button shows the focus set, and with focusRect the dotted rectangle is drawn over
  // it. A default button shows the set's bottom row. An inactive focused button shows the rest
  // rows instead. A hot focused button shows the hot set under the dots.
  CheckFaces({
      {"framed_focused_active",
       {.style = StyleSchemeFramed, .scheme = SchemeBlue, .focused = true},
       Join(kBlueFocusSet, BlueBorder(20, 10))},
      {"framed_focused_active_focus_rect",
       {.style = StyleSchemeFramed, .scheme = SchemeCustom, .focused = true, .focusRect = true},
       Join({dottedCorner, dottedRow, {3, 2, 3, 2, 0xF6D4BC}, {17, 3, 17, 3, Inverted(0xF4D1B8)}}, BlueBorder(20, 10))},
      {"framed_default_button_active",
       {.style = StyleSchemeFramed, .scheme = SchemeBlue, .defaultButton = true, .focusRect = true},
       {dottedCorner, dottedRow, {5, 8, 17, 8, 0xEE8269}}},
      {"framed_focused_inactive",
       {.style = StyleSchemeFramed, .scheme = SchemeBlue, .focused = true, .active = false, .focusRect = true},
       {{2, 2, 17, 2, 0xB6C6D6}, {5, 7, 17, 7, 0x93A3B3}, {5, 8, 17, 8, 0x8999A9}}},
      {"framed_focused_hot_shows_hot_set_and_focus_rect",
       {.style = StyleSchemeFramed, .state = StateHot, .scheme = SchemeBlue, .focused = true, .focusRect = true},
       Join({{3, 2, 3, 2, 0x89D8FD},
             {4, 2, 4, 2, Inverted(0x89D8FD)},
             {2, 1, 17, 1, 0xCFF0FF},
             {1, 2, 1, 7, 0x49BDF9},
             {18, 2, 18, 7, 0x49BDF9},
             {2, 3, 2, 3, 0x7AD2FC},
             {4, 7, 4, 7, 0x30B3F8},
             {2, 8, 17, 8, 0x0097E5}},
            BlueBorder(20, 10))},
      {"framed_olive_focus_set",
       {.style = StyleSchemeFramed, .scheme = SchemeOlive, .focused = true},
       {{3, 2, 16, 2, 0x8FD1C2}, {2, 1, 17, 1, 0x80CBB1}, {2, 3, 2, 6, 0x68C8A0}, {2, 8, 17, 8, 0x66A7A8}}},
      {"framed_silver_focus_set_white_sides",
       {.style = StyleSchemeFramed, .scheme = SchemeSilver, .focused = true},
       {{3, 2, 16, 2, 0xF6D4BC}, {2, 3, 2, 6, 0xFFFFFF}, {17, 3, 17, 6, 0xFFFFFF}}},
  });
}

TEST(PaintSchemeFramed, SilverSplitFace) {
  // At height 21 the pressed face fades over rows 0 to 14, with the lower band from row 15 and a
  // white ring inside the border at row 20.
  CheckFaces({
      {"framed_silver_rest_h21",
       {.style = StyleSchemeFramed, .scheme = SchemeSilver, .h = 21},
       Join(
           {// upper half rows 0-9 ending in B, lower half rows 10-19, row 20 the border
            {2, 1, 17, 1, 0xD2E2F2},
            {2, 9, 17, 9, kB},
            {2, 10, 17, 10, 0x9DADBD},
            {2, 19, 17, 19, 0x7A8A9A},
            {1, 2, 1, 18, 0xFFFFFF},
            {18, 2, 18, 18, 0xFFFFFF}},
           BlueBorder(20, 21))},
      {"framed_silver_pressed",
       {.style = StyleSchemeFramed, .state = StateDown, .scheme = SchemeSilver, .h = 21},
       {// the upper fade over rows 0-14, the lower band's first rows 15-20, a white ring
        {2, 2, 17, 2, 0x768696},
        {2, 14, 17, 14, 0xADBDCD},
        {2, 15, 17, 15, 0xB4C4D4},
        {2, 18, 17, 18, 0xBFCDDA},
        {2, 1, 17, 1, 0xFFFFFF},
        {2, 19, 17, 19, 0xFFFFFF},
        {0, 20, 19, 20, kBlueBorder}}},
  });
}

TEST(PaintSchemeFramed, UnknownSchemeDrawsOnlyFocusRectAndHotSet) {
  // With scheme 4 the face stays kCleared except for the dotted rectangle, drawn inverted over
  // kCleared, and the hot set's rows; the pressed face is kCleared everywhere.
  CheckFaces({
      {"framed_scheme_4_rest",
       {.style = StyleSchemeFramed, .scheme = 4, .focused = true, .focusRect = true},
       {{0, 0, 19, 1, kCleared}, {2, 2, 2, 2, Inverted(kCleared)}, {3, 2, 3, 2, kCleared}, {0, 9, 19, 9, kCleared}}},
      {"framed_scheme_4_hot",
       {.style = StyleSchemeFramed, .state = StateHot, .scheme = 4},
       {{0, 0, 19, 0, kCleared}, {2, 1, 17, 1, 0xCFF0FF}, {2, 8, 17, 8, 0x0097E5}, {5, 5, 15, 5, kCleared}}},
      {"framed_scheme_4_pressed",
       {.style = StyleSchemeFramed, .state = StateDown, .scheme = 4},
       {{0, 0, 19, 9, kCleared}}},
  });
}

}  // namespace
}  // namespace styled_button
