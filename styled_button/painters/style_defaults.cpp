#include "styled_button/painters/style_defaults.h"

#include <optional>

#include "styled_button/drawing/colour_arithmetic.h"

namespace styled_button {
namespace {

// A scheme colour, shifted where the scheme derives it from a darker base.
struct SchemeColour {
  Colour base;
  float shift = 0.0f;
};

struct StyleRow {
  bool buttonFace;                   // every scheme takes the system button face
  std::optional<SchemeColour> blue;  // nothing: BackColor unchanged
  std::optional<SchemeColour> olive;
  std::optional<SchemeColour> silver;
};

constexpr StyleRow kFace{true, {}, {}, {}};
constexpr StyleRow kKeep{false, {}, {}, {}};

// Indexed by ButtonStyle; SchemeCustom and unknown schemes keep BackColor except for kFace rows.
const StyleRow kRows[kStyleCount] = {
    kFace,                                                                                   // 0
    kFace,                                                                                   // 1
    {false, SchemeColour{0xE7EBEC}, SchemeColour{0xDBEEF3}, SchemeColour{0xFCF1F0}},         // 2
    {false, SchemeColour{0xFDECE0}, SchemeColour{0xDEEDE8}, SchemeColour{0xD4D4D4, 0.06f}},  // 3
    kFace,                                                                                   // 4
    {false, SchemeColour{0xFCE1CA}, SchemeColour{0xBAD6D4}, SchemeColour{0xBA9EA0, 0.15f}},  // 5
    kFace,                                                                                   // 6
    kFace,                                                                                   // 7
    {false, SchemeColour{0xFFD1AD}, SchemeColour{0xBAD6D4}, SchemeColour{0xE3DFE0}},         // 8
    {false, SchemeColour{0xFFD1AD}, SchemeColour{0xBAD6D4}, SchemeColour{0xE1D6D5}},         // 9
    {false, SchemeColour{0xFFD1AD}, SchemeColour{0xBAD6D4}, SchemeColour{0xE3DFE0}},         // 10
    kFace,                                                                                   // 11
    kFace,                                                                                   // 12
    kKeep,                                                                                   // 13
};

std::optional<Colour> DefaultBackColor(int style, int scheme, const platform::SystemColours& colours) {
  if (style < 0 || style >= kStyleCount) return std::nullopt;
  const StyleRow& row = kRows[style];
  if (row.buttonFace) return ResolveColor(colours, SystemColour(platform::kColourButtonFace));
  const std::optional<SchemeColour>* pick = nullptr;
  switch (scheme) {
    case SchemeBlue: pick = &row.blue; break;
    case SchemeOlive: pick = &row.olive; break;
    case SchemeSilver: pick = &row.silver; break;
    default: return std::nullopt;
  }
  if (!pick->has_value()) return std::nullopt;
  return ShiftChannels((*pick)->base, (*pick)->shift);
}

}  // namespace

void ApplyStyleDefaults(ButtonRecord& record, const platform::SystemColours& colours) {
  const int style = record.ButtonStyle;
  if (const auto back = DefaultBackColor(style, record.ColorScheme, colours)) record.BackColor = *back;
  record.ForeColor = ResolveColor(colours, SystemColour(platform::kColourButtonText));
  record.ShowFocusRect = style == StyleRaised || style == StyleThinRaised || style == StyleTopFade;
  if (style == StyleFlat) record.PicturePushOnHover = true;
}

}  // namespace styled_button
