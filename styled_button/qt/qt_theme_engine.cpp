#include "styled_button/qt/qt_theme_engine.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "styled_button/raster_surface.h"

namespace styled_button {
namespace {

QStyleOptionButton ButtonOption(int state, const QRect& rect) {
  QStyleOptionButton option;
  option.rect = rect;
  option.palette = QApplication::palette();
  option.state = QStyle::State_Enabled | QStyle::State_Raised;
  switch (state) {
    case ThemeHot: option.state |= QStyle::State_MouseOver; break;
    case ThemePressed: option.state = QStyle::State_Enabled | QStyle::State_Sunken; break;
    case ThemeDisabled: option.state = QStyle::State_Raised; break;
    case ThemeDefaulted:
      option.state |= QStyle::State_HasFocus;
      option.features |= QStyleOptionButton::DefaultButton;
      break;
    default: break;
  }
  return option;
}

void DrawBevel(QStyle* style, QPainter& painter, int state, const QRect& rect) {
  const QStyleOptionButton option = ButtonOption(state, rect);
  style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
}

}  // namespace

QStyle* QtThemeEngine::Style() const { return style_ != nullptr ? style_ : QApplication::style(); }

bool QtThemeEngine::IsAppThemed() {
  const QStyle* style = Style();
  return style != nullptr && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

bool QtThemeEngine::HasClass(std::string_view className) {
  return Style() != nullptr && QString::fromUtf8(className.data(), static_cast<qsizetype>(className.size()))
                                       .compare(QLatin1String("Button"), Qt::CaseInsensitive) == 0;
}

std::optional<WindowRegion> QtThemeEngine::BackgroundRegion(std::string_view, int, int state, const Rect& r) {
  if (r.IsEmpty()) return std::nullopt;
  // The outline is wherever the style leaves paint on a transparent image.
  QImage image(r.Width(), r.Height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    DrawBevel(Style(), painter, state, QRect(0, 0, r.Width(), r.Height()));
  }
  std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(r.Height()), {0, 0});
  for (int y = 0; y < r.Height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int first = -1;
    int last = -1;
    for (int x = 0; x < r.Width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first >= 0) runs[static_cast<std::size_t>(y)] = {r.left + first, r.left + last + 1};
  }
  return WindowRegion::FromRows(r.top, runs);
}

void QtThemeEngine::DrawBackground(RasterSurface& surface, std::string_view, int, int state, const Rect& r,
                                   const Rect& clip) {
  const Rect visible = clip.Intersected({0, 0, surface.Width(), surface.Height()});
  if (visible.IsEmpty()) return;
  QImage image(reinterpret_cast<uchar*>(surface.Bits()), surface.Width(), surface.Height(), surface.BytesPerLine(),
               QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setClipRect(QRect(visible.left, visible.top, visible.Width(), visible.Height()));
  DrawBevel(Style(), painter, state, QRect(r.left, r.top, r.Width(), r.Height()));
}

}  // namespace styled_button
