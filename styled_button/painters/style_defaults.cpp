#include "styled_button/painters/style_defaults.h"

#include <optional>

#include "styled_button/drawing/colour_arithmetic.h"
#include "styled_button/painters/style_table.h"

namespace styled_button {
namespace {

std::optional<Colour> DefaultBackColor(const StyleRow& row, int scheme, const platform::SystemColours& colours) {
  if (row.back.buttonFace) return ResolveColor(colours, SystemColour(platform::kColourButtonFace));
  const std::optional<SchemeColour> pick = row.back.ForScheme(scheme);
  if (!pick) return std::nullopt;
  return ShiftChannels(pick->base, pick->shift);
}

}  // namespace

void ApplyStyleDefaults(ButtonRecord& record, const platform::SystemColours& colours) {
  const StyleRow& row = StyleRowOf(record.ButtonStyle);
  if (const auto back = DefaultBackColor(row, record.ColorScheme, colours)) record.BackColor = *back;
  record.ForeColor = ResolveColor(colours, SystemColour(platform::kColourButtonText));
  record.ShowFocusRect = row.showFocusRect;
  if (row.picturePushOnHover) record.PicturePushOnHover = true;
}

}  // namespace styled_button
