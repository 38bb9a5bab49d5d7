// Rules every stored layout obeys, and the few decisions derived from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "forms/layout.h"

namespace forms {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;

  bool operator==(const Rgb&) const = default;
};
// A colour reference holds red in its low byte, then green, then blue.
Rgb RgbFromColorRef(std::uint32_t color_ref);

// Whether a control of this kind, as laid out, can hold the keyboard focus.
bool CanTakeFocus(const ControlLayout& control);

// The control a label's access key moves the focus to: the next one in tab
// order that can take the focus. nullopt when there is none.
std::optional<std::size_t> AccessKeyTarget(const WindowLayout& layout, std::size_t label);

// Empty when the layout is sound; otherwise what is wrong with it: a missing
// or repeated control name, a size that is not positive, an initial focus
// that names no control able to take it.
std::string CheckLayout(const WindowLayout& layout);

}  // namespace forms
