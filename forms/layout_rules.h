// Rules every stored layout obeys, and the few decisions derived from it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "forms/layout.h"

namespace forms {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;

  bool operator==(const Rgb&) const = default;
};
// A color reference holds red in its low byte, then green, then blue.
Rgb RgbFromColorRef(std::uint32_t color_ref);

// Whether a control of this kind, as laid out, can hold the keyboard focus.
bool CanTakeFocus(const ControlLayout& control);

// The control a label's access key moves the focus to: the next one in tab
// order that can take the focus. nullopt when there is none.
std::optional<std::size_t> AccessKeyTarget(const WindowLayout& layout, std::size_t label);

// Empty when the layout has every control the window's presenter acts on, each
// of its kind; otherwise the first it lacks, by name.
std::string CheckControls(const WindowLayout& layout, std::span<const RequiredControl> required);

// A place on the screen in pixels.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
struct ScreenPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ScreenPoint&) const = default;
};

// Where a window of the given frame size opens, its top-left corner: centred
// on its owner when the layout says so and it has one, else on the screen's
// work area; nullopt where the layout leaves it to the system.
std::optional<ScreenPoint> StartUpCorner(StartUpPosition position, int width, int height,
                                         const std::optional<ScreenRect>& owner, const ScreenRect& screen);

// Empty when the layout is sound; otherwise what is wrong with it: a missing
// or repeated control name, a size that is not positive, an initial focus
// that names no control able to take it.
std::string CheckLayout(const WindowLayout& layout);

}  // namespace forms
