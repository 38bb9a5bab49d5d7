/*
 * Turns a MousePointer code into the shape a host shows: 99 is settled first by whether an icon is
 * set, and every other code indexes a sixteen-entry table, so codes 1 and 4 both give Arrow.
 */
#include "styled_button/control/host_codes.h"

#include <array>

namespace styled_button {

namespace {

// By MousePointer code 0-15.
constexpr std::array<PointerShape, 16> kStandardShapes = {
    PointerShape::Default,  PointerShape::Arrow,        PointerShape::Cross,    PointerShape::IBeam,
    PointerShape::Arrow,    PointerShape::SizeAll,      PointerShape::SizeNeSw, PointerShape::SizeNs,
    PointerShape::SizeNwSe, PointerShape::SizeWe,       PointerShape::UpArrow,  PointerShape::Wait,
    PointerShape::No,       PointerShape::ArrowAndWait, PointerShape::Help,     PointerShape::SizeAll,
};

}  // namespace

PointerShape PointerShapeOf(std::int16_t code, bool has_icon) {
  if (code == kPointerCustomIcon) return has_icon ? PointerShape::CustomIcon : PointerShape::Default;
  // The sign test runs before the size_t cast; -1 and 16 both give Default.
  if (code < 0 || static_cast<std::size_t>(code) >= kStandardShapes.size()) return PointerShape::Default;
  return kStandardShapes[static_cast<std::size_t>(code)];
}

}  // namespace styled_button
