// The codes a host turns its window system's input and services into, and back:
// written once here, so that no two hosts can read a code differently.
#pragma once

#include <cstddef>
#include <cstdint>

namespace styled_button {

// --- the Shift argument of the key and mouse handlers --------------------------------------
inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;

constexpr std::int16_t ShiftArgument(bool shift, bool ctrl, bool alt) {
  return static_cast<std::int16_t>((shift ? kShiftMask : 0) | (ctrl ? kCtrlMask : 0) | (alt ? kAltMask : 0));
}

// --- the Button argument of the mouse handlers ------------------------------------------------
inline constexpr std::int16_t kLeftButton = 1;
inline constexpr std::int16_t kRightButton = 2;
inline constexpr std::int16_t kMiddleButton = 4;

constexpr std::int16_t ButtonArgument(bool left, bool right, bool middle) {
  return static_cast<std::int16_t>((left ? kLeftButton : 0) | (right ? kRightButton : 0) |
                                   (middle ? kMiddleButton : 0));
}

// --- the flags of ControlHost::ShowPopupMenu -------------------------------------------------
inline constexpr int kMenuRightEdgeAtX = 8;
inline constexpr int kMenuBottomEdgeAtY = 32;

// --- MousePointer ---------------------------------------------------------------------------------
inline constexpr std::int16_t kPointerDefault = 0;
inline constexpr std::int16_t kPointerCustomIcon = 99;

// The shapes a surface shows; each host maps every one to a cursor of its own.
enum class PointerShape : std::uint8_t {
  Default,  // the window system's own choice
  Arrow,
  Cross,
  IBeam,
  SizeAll,
  SizeNeSw,
  SizeNs,
  SizeNwSe,
  SizeWe,
  UpArrow,
  Wait,
  No,
  ArrowAndWait,  // working in the background
  Help,
  CustomIcon,  // the MouseIcon picture
};
inline constexpr std::size_t kPointerShapeCount = static_cast<std::size_t>(PointerShape::CustomIcon) + 1;

// The shape for a MousePointer code: the custom icon for 99 once an icon is set; the
// default for 0, for 99 without an icon and for codes beyond the standard shapes.
PointerShape PointerShapeOf(std::int16_t code, bool has_icon);

}  // namespace styled_button
