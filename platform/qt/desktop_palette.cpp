/*
 * Builds the system color table from a Qt palette: each listed index maps to one palette group and
 * role, whose color is packed as 0x00BBGGRR over the fixed table's entry.
 */
#include "platform/qt/desktop_palette.h"

#include <QGuiApplication>

namespace platform {
namespace {

// Red lands in the low byte and blue in bits 16 to 23 with the high byte zero, so Resolve treats
// it as plain RGB; red 0x12, green 0x34, blue 0x56 gives 0x563412.
std::uint32_t ToColorRef(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

struct PaletteSource {
  int index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// Which palette entry stands for which system color.
constexpr PaletteSource kSources[] = {
    {kColorScrollbar, QPalette::Active, QPalette::Button},
    {kColorWindow, QPalette::Active, QPalette::Base},
    {kColorWindowText, QPalette::Active, QPalette::Text},
    {kColorAppWorkspace, QPalette::Active, QPalette::Dark},
    {kColorHighlight, QPalette::Active, QPalette::Highlight},
    {kColorHighlightText, QPalette::Active, QPalette::HighlightedText},
    {kColorButtonFace, QPalette::Active, QPalette::Button},
    {kColorButtonShadow, QPalette::Active, QPalette::Mid},
    {kColorGrayText, QPalette::Disabled, QPalette::ButtonText},
    {kColorButtonText, QPalette::Active, QPalette::ButtonText},
    {kColorButtonHighlight, QPalette::Active, QPalette::Light},
    {kColorDarkShadow, QPalette::Active, QPalette::Shadow},
    {kColorLight, QPalette::Active, QPalette::Midlight},
    {kColorInfoText, QPalette::Active, QPalette::ToolTipText},
    {kColorInfoBack, QPalette::Active, QPalette::ToolTipBase},
};

}  // namespace

// Starting from Fixed keeps entries absent from kSources, such as indices 1 to 4, at their fixed
// values.
SystemColors SystemColorsFromPalette(const QPalette& palette) {
  SystemColors table = SystemColors::Fixed();
  for (const PaletteSource& s : kSources) {
    table.Set(s.index, ToColorRef(palette.color(s.group, s.role)));
  }
  return table;
}

SystemColors DesktopSystemColors() { return SystemColorsFromPalette(QGuiApplication::palette()); }

}  // namespace platform
