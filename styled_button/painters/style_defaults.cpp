/*
 * Fills a record's defaults from its style row: the back color is either the system button face or
 * the scheme's base shifted by the row's fraction, and the fore color is the system button text
 * color.
 */
#include "styled_button/painters/style_defaults.h"

#include <optional>

#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/painters/style_table.h"

namespace styled_button {
namespace {

std::optional<Color> DefaultBackColor(const StyleRow& row, int scheme, const platform::SystemColors& colors) {
  if (row.back.buttonFace) return ResolveColor(colors, SystemColor(platform::kColorButtonFace));
  const std::optional<SchemeColor> pick = row.back.ForScheme(scheme);
  if (!pick) return std::nullopt;
  return ShiftChannels(pick->base, pick->shift);
}

}  // namespace

void ApplyStyleDefaults(ButtonRecord& record, const platform::SystemColors& colors) {
  const StyleRow& row = StyleRowOf(record.ButtonStyle);
  // When no default exists, for example for an unlisted scheme, BackColor keeps the value already
  // set.
  if (const auto back = DefaultBackColor(row, record.ColorScheme, colors)) record.BackColor = *back;
  record.ForeColor = ResolveColor(colors, SystemColor(platform::kColorButtonText));
  record.ShowFocusRect = row.showFocusRect;
  // This is only ever set here, never cleared.
  if (row.picturePushOnHover) record.PicturePushOnHover = true;
}

}  // namespace styled_button
