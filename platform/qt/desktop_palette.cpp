#include "platform/qt/desktop_palette.h"

#include <QGuiApplication>

namespace platform {
namespace {

std::uint32_t ToColourRef(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

struct PaletteSource {
  int index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// Which palette entry stands for which system colour.
constexpr PaletteSource kSources[] = {
    {kColourScrollbar, QPalette::Active, QPalette::Button},
    {kColourWindow, QPalette::Active, QPalette::Base},
    {kColourWindowText, QPalette::Active, QPalette::Text},
    {kColourAppWorkspace, QPalette::Active, QPalette::Dark},
    {kColourHighlight, QPalette::Active, QPalette::Highlight},
    {kColourHighlightText, QPalette::Active, QPalette::HighlightedText},
    {kColourButtonFace, QPalette::Active, QPalette::Button},
    {kColourButtonShadow, QPalette::Active, QPalette::Mid},
    {kColourGrayText, QPalette::Disabled, QPalette::ButtonText},
    {kColourButtonText, QPalette::Active, QPalette::ButtonText},
    {kColourButtonHighlight, QPalette::Active, QPalette::Light},
    {kColourDarkShadow, QPalette::Active, QPalette::Shadow},
    {kColourLight, QPalette::Active, QPalette::Midlight},
    {kColourInfoText, QPalette::Active, QPalette::ToolTipText},
    {kColourInfoBack, QPalette::Active, QPalette::ToolTipBase},
};

}  // namespace

SystemColours SystemColoursFromPalette(const QPalette& palette) {
  SystemColours table = SystemColours::Fixed();
  for (const PaletteSource& s : kSources) {
    table.Set(s.index, ToColourRef(palette.color(s.group, s.role)));
  }
  return table;
}

SystemColours DesktopSystemColours() { return SystemColoursFromPalette(QGuiApplication::palette()); }

}  // namespace platform
