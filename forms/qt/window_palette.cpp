#include "forms/qt/window_palette.h"

#include <QColor>

#include "platform/color_contrast.h"

namespace forms {
namespace {

std::uint32_t ColorRef(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

// The common light theme's greys, with black text.
QPalette LightPalette(const QPalette& desktop) {
  QPalette light(QColor(0xEF, 0xEF, 0xEF));
  light.setColor(QPalette::Base, Qt::white);
  light.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    light.setColor(QPalette::Active, role, Qt::black);
    light.setColor(QPalette::Inactive, role, Qt::black);
  }
  light.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
  light.setColor(QPalette::ToolTipText, Qt::black);
  light.setColor(QPalette::PlaceholderText, QColor(0x70, 0x70, 0x70));
  // The desktop's selection colors are a pair of their own; they stay where they read.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor highlight = desktop.color(group, QPalette::Highlight);
    const QColor text = desktop.color(group, QPalette::HighlightedText);
    if (platform::ContrastRatio(ColorRef(highlight), ColorRef(text)) < platform::kReadableContrast) continue;
    light.setColor(group, QPalette::Highlight, highlight);
    light.setColor(group, QPalette::HighlightedText, text);
  }
  light.setColor(QPalette::Link, QColor(0x00, 0x00, 0xEE));
  return light;
}

// Marks every role as set, so that nothing is taken from the application's palette later.
QPalette Pinned(const QPalette& palette) {
  QPalette pinned;
  for (int g = 0; g < QPalette::NColorGroups; ++g) {
    const auto group = static_cast<QPalette::ColorGroup>(g);
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      pinned.setBrush(group, role, palette.brush(group, role));
    }
  }
  return pinned;
}

}  // namespace

QPalette PaletteForStoredColors(const QPalette& desktop) { return Pinned(LightPalette(desktop)); }

}  // namespace forms
