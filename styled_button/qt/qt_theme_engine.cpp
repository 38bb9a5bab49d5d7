#include "styled_button/qt/qt_theme_engine.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdint>

#include "styled_button/drawing/raster_surface.h"

namespace styled_button {
namespace {

QStyleOptionButton ButtonOption(int state, const QRect& rect, const QPalette& palette) {
  QStyleOptionButton option;
  option.rect = rect;
  option.palette = palette;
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

// How many faces keep their drawing: the five states at the two sizes a button asks for.
constexpr std::size_t kKeptBevels = 10;
constexpr qint64 kLargestKeptPixels = 1 << 20;

// The outline is wherever the style leaves paint on a transparent image: per row,
// the first and one past the last painted column ({0, 0} for an empty row).
std::vector<std::pair<int, int>> PaintedRows(const QImage& image) {
  std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(image.height()), {0, 0});
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first >= 0) runs[static_cast<std::size_t>(y)] = {first, last + 1};
  }
  return runs;
}

// x x a / 255 for each byte of x, as the raster engine of the widget style rounds it.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t low = (x & 0x00FF00FFu) * a;
  low = ((low + ((low >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
  std::uint32_t high = ((x >> 8) & 0x00FF00FFu) * a;
  high = (high + ((high >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
  return high | low;
}

// The picture's rows cut into runs of opaque pixels and runs of partly covering ones; pixels
// the style left untouched belong to none.
std::vector<QtThemeEngine::PaintedRun> PaintedRuns(const QImage& picture) {
  std::vector<QtThemeEngine::PaintedRun> runs;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width();) {
      if (line[x] == 0) {
        ++x;
        continue;
      }
      const bool opaque = line[x] >= 0xFF000000u;
      const int first = x;
      while (x < picture.width() && line[x] != 0 && (line[x] >= 0xFF000000u) == opaque) ++x;
      runs.push_back({y, first, x, opaque});
    }
  }
  return runs;
}

// The premultiplied picture laid over the surface's device pixels at (x, y), within `visible`,
// exactly as the widget style's painter composites it (source over). Opaque runs are copied
// and only the outline's soft pixels blended: a painter opened on every repaint, blending
// every pixel, cost more than the face.
void Composite(RasterSurface& surface, const QImage& picture, const std::vector<QtThemeEngine::PaintedRun>& runs, int x,
               int y, const Rect& visible) {
  for (const QtThemeEngine::PaintedRun& run : runs) {
    const int py = y + run.y;
    if (py < visible.top || py >= visible.bottom) continue;
    const int left = std::max(visible.left, x + run.first);
    const int right = std::min(visible.right, x + run.end);
    if (left >= right) continue;
    const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(run.y)) + (left - x);
    std::uint32_t* dst = surface.Bits() + static_cast<std::size_t>(py) * surface.PixelWidth() + left;
    if (run.opaque) {
      std::copy(src, src + (right - left), dst);
      continue;
    }
    for (int i = 0; i < right - left; ++i) dst[i] = src[i] + ByteMul(dst[i], 255 - (src[i] >> 24));
  }
}

}  // namespace

QStyle* QtThemeEngine::Style() const { return style_ != nullptr ? style_ : QApplication::style(); }

QPalette QtThemeEngine::Palette() const { return palette_ ? *palette_ : QApplication::palette(); }

QtThemeEngine::Bevel& QtThemeEngine::KeptBevel(int state, QSize size, qreal scale) {
  QStyle* style = Style();
  const qint64 palette = Palette().cacheKey();
  for (Bevel& kept : bevels_) {
    // The name too: a style set later may take the address of one deleted before.
    if (kept.style == style && kept.style_name == style->name() && kept.palette == palette && kept.state == state &&
        kept.size == size && kept.scale == scale) {
      return kept;
    }
  }
  // The style draws at the device's resolution as it does for the desktop's own buttons.
  QImage picture((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    const QStyleOptionButton option = ButtonOption(state, QRect(QPoint(0, 0), size), Palette());
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
  }
  picture.setDevicePixelRatio(1);
  // A face far larger than any button's is kept alone, so memory stays bounded.
  const bool large = static_cast<qint64>(size.width()) * size.height() > kLargestKeptPixels;
  if (large || bevels_.size() == kKeptBevels) bevels_.resize(large ? 0 : kKeptBevels - 1);
  bevels_.push_front({style, style->name(), palette, state, size, scale, std::move(picture), std::nullopt, std::nullopt,
                      std::nullopt});
  return bevels_.front();
}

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
  // The outline is in client pixels, so it comes from the bevel at their resolution.
  Bevel& bevel = KeptBevel(state, QSize(r.Width(), r.Height()), 1);
  if (bevel.outline && bevel.outline->first == QPoint(r.left, r.top)) return bevel.outline->second;
  if (!bevel.painted_rows) bevel.painted_rows = PaintedRows(bevel.picture);
  std::vector<std::pair<int, int>> runs = *bevel.painted_rows;
  for (auto& [first, end] : runs) {
    if (end > first) first += r.left, end += r.left;
  }
  bevel.outline.emplace(QPoint(r.left, r.top), WindowRegion::FromRows(r.top, runs));
  return bevel.outline->second;
}

void QtThemeEngine::DrawBackground(RasterSurface& surface, std::string_view, int, int state, const Rect& r,
                                   const Rect& clip) {
  const Rect visible = surface.ToDevice(clip.Intersected({0, 0, surface.Width(), surface.Height()}));
  if (visible.IsEmpty()) return;
  Bevel& bevel = KeptBevel(state, QSize(r.Width(), r.Height()), surface.DeviceScale());
  const Rect at = surface.ToDevice(r);
  if (!bevel.painted_runs) bevel.painted_runs = PaintedRuns(bevel.picture);
  Composite(surface, bevel.picture, *bevel.painted_runs, at.left, at.top, visible);
}

}  // namespace styled_button
