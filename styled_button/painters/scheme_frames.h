// The colors of the scheme-framed style, by color scheme: which face the scheme gets,
// the frame set of a focused or default button and the outer border.
#pragma once

#include <iterator>

#include "styled_button/record/color.h"

namespace styled_button {

// The eight one-pixel frame lines, by color; L3/L4 and L5/L6 share one.
struct FrameSetColors {
  Color l1, l2, l3and4, l5and6, l7, l8;
};

enum class FaceGroup {
  Light,  // a vertical fade of B with shading lines
  Split,  // two halves, lighter above and darker below
};

struct SchemeFrameColors {
  FaceGroup face;
  FrameSetColors focus;
  Color outer;  // the border O
};

// The frame under the pointer, the same in every scheme.
inline constexpr FrameSetColors kHotFrameSet{0x89D8FD, 0xCFF0FF, 0x49BDF9, 0x7AD2FC, 0x30B3F8, 0x0097E5};

// SchemeBlue, SchemeOlive, SchemeSilver, SchemeCustom; other values have no colors.
inline constexpr SchemeFrameColors kSchemeFrames[] = {
    {FaceGroup::Light, {0xF6D4BC, 0xFFE7CE, 0xE6AF8E, 0xF4D1B8, 0xE4AD89, 0xEE8269}, 0x743C00},
    {FaceGroup::Light, {0x8FD1C2, 0x80CBB1, 0x68C8A0, 0x68C8A0, 0x68C8A0, 0x66A7A8}, 0x066237},
    {FaceGroup::Split, {0xF6D4BC, 0xFFE7CE, 0xE6AF8E, 0xFFFFFF, 0xE4AD89, 0xEE8269}, 0x743C00},
    {FaceGroup::Light, {0xF6D4BC, 0xFFE7CE, 0xE6AF8E, 0xF4D1B8, 0xE4AD89, 0xEE8269}, 0x743C00},
};

// The colors of a scheme value, or null for a value outside 0-3.
inline const SchemeFrameColors* SchemeFrameColorsOf(int scheme) {
  if (scheme < 0 || scheme >= static_cast<int>(std::size(kSchemeFrames))) return nullptr;
  return &kSchemeFrames[scheme];
}

}  // namespace styled_button
