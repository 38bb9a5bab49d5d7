#include "styled_button/qt/qt_text_engine.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "styled_button/drawing/raster_surface.h"

namespace styled_button {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int LayoutFlags(unsigned flags) {
  int qt = Qt::TextShowMnemonic | Qt::AlignTop;
  if (flags & kTextWordBreak) qt |= Qt::TextWordWrap;
  qt |= (flags & kTextCentre) ? Qt::AlignHCenter : Qt::AlignLeft;
  return qt;
}

// A text rectangle far taller than any caption, so measuring never cuts lines off.
constexpr int kUnboundedHeight = 1 << 20;
// How many recent texts keep their measurement and coverage mask.
constexpr std::size_t kKept = 16;
// Boxes larger than this are drawn directly instead of through a kept mask.
constexpr int kLargestMaskPixels = 1 << 20;

template <typename Entry, typename Key>
Entry* FindKept(std::deque<Entry>& kept, const Key& key) {
  for (Entry& e : kept) {
    if (e.key == key) return &e;
  }
  return nullptr;
}

template <typename Entry>
Entry& Keep(std::deque<Entry>& kept, Entry entry) {
  if (kept.size() == kKept) kept.pop_back();
  kept.push_front(std::move(entry));
  return kept.front();
}

// Blends `color` through the coverage mask placed at (x, y), clipped to the surface.
void BlendCoverage(RasterSurface& surface, const QImage& coverage, int x, int y, Color color) {
  const Channels c = SplitChannels(color);
  const int x1 = std::max(0, x);
  const int x2 = std::min(surface.PixelWidth(), x + coverage.width());
  for (int row = std::max(0, -y); row < coverage.height() && y + row < surface.PixelHeight(); ++row) {
    const uchar* cover = coverage.constScanLine(row);
    std::uint32_t* dst = surface.Bits() + static_cast<std::size_t>(y + row) * surface.PixelWidth();
    for (int px = x1; px < x2; ++px) {
      const int a = cover[px - x];
      if (a == 0) continue;
      const std::uint32_t d = dst[px];
      const auto mix = [a](int src, int dv) { return (src * a + dv * (255 - a) + 127) / 255; };
      const int r = mix(c.r, static_cast<int>((d >> 16) & 0xFF));
      const int g = mix(c.g, static_cast<int>((d >> 8) & 0xFF));
      const int b = mix(c.b, static_cast<int>(d & 0xFF));
      dst[px] = 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
                static_cast<std::uint32_t>(b);
    }
  }
}

}  // namespace

QFont QtTextEngine::DrawingFont(const FontSpec& font) {
  QFont f(QString::fromStdString(font.faceName));
  const int pixels = font.cellHeightPixels > 0 ? font.cellHeightPixels
                                               : static_cast<int>(std::nearbyint(font.sizePoints * 96.0 / 72.0));
  f.setPixelSize(std::max(1, pixels));
  if (font.weight > 0) f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeThrough);
  return f;
}

const QFont& QtTextEngine::CachedFont(const FontSpec& font) {
  if (!lastFont_ || lastFont_->first != font) lastFont_.emplace(font, DrawingFont(font));
  return lastFont_->second;
}

Rect QtTextEngine::Measure(std::string_view text, const FontSpec& font, const Rect& bounds, unsigned flags) {
  if (text.empty()) return {bounds.left, bounds.top, bounds.left, bounds.top};
  const int width = (flags & kTextWordBreak) ? std::max(bounds.Width(), 1) : kUnboundedHeight;
  LayoutKey key{std::string(text), font, width, 0, flags & ~kTextCentre, 1, 0, 0, 0};
  const Measured* known = FindKept(measured_, key);
  if (known == nullptr) {
    const QFontMetrics metrics(CachedFont(font));
    const QRect box =
        metrics.boundingRect(QRect(0, 0, width, kUnboundedHeight), LayoutFlags(key.flags), ToQString(text));
    known = &Keep(measured_, Measured{std::move(key), {0, 0, box.width(), box.height()}});
  }
  return known->extent.Moved(bounds.left, bounds.top);
}

QImage QtTextEngine::RenderCoverage(const LayoutKey& key) {
  // Laid out in logical pixels, rasterised at the device's: the glyphs as the desktop's own
  // widgets show them at that pixel ratio.
  QImage coverage(key.pixelWidth + 2 * key.margin, key.pixelHeight, QImage::Format_Alpha8);
  coverage.setDevicePixelRatio(key.scale);
  coverage.fill(0);
  QPainter painter(&coverage);
  painter.translate(key.margin / key.scale, 0);
  painter.setFont(CachedFont(key.font));
  painter.setPen(QColor(0, 0, 0, 255));
  if (key.flags & kTextRtlReading) painter.setLayoutDirection(Qt::RightToLeft);
  painter.drawText(QRect(0, 0, key.width, key.height), LayoutFlags(key.flags), ToQString(key.text));
  painter.end();
  coverage.setDevicePixelRatio(1);
  return coverage;
}

const QImage& QtTextEngine::CoverageFor(const LayoutKey& key) {
  if (const Mask* known = FindKept(masks_, key)) return known->coverage;
  return Keep(masks_, Mask{key, RenderCoverage(key)}).coverage;
}

void QtTextEngine::Draw(RasterSurface& surface, std::string_view text, const FontSpec& font, const Rect& rect,
                        unsigned flags, Color color) {
  const Rect visible = rect.Intersected({0, 0, surface.Width(), surface.Height()});
  if (visible.IsEmpty() || text.empty()) return;
  const float scale = surface.DeviceScale();
  const Rect device = surface.ToDevice(rect);
  if (device.Width() * static_cast<long long>(device.Height()) > kLargestMaskPixels) {
    // an unusually large box: lay the text out once, straight onto the surface
    QImage image(reinterpret_cast<uchar*>(surface.Bits()), surface.PixelWidth(), surface.PixelHeight(),
                 surface.BytesPerLine(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setClipRect(QRect(visible.left, visible.top, visible.Width(), visible.Height()));
    painter.setFont(CachedFont(font));
    const Channels c = SplitChannels(color);
    painter.setPen(QColor(c.r, c.g, c.b));
    if (flags & kTextRtlReading) painter.setLayoutDirection(Qt::RightToLeft);
    painter.drawText(QRect(rect.left, rect.top, rect.Width(), rect.Height()), LayoutFlags(flags), ToQString(text));
    return;
  }
  // Glyphs hinted at the device's size run a little wider or narrower than the 1x layout;
  // a margin keeps a line that grew from losing its ends.
  const int margin = scale == 1.0f ? 0 : static_cast<int>(std::ceil(4 * scale));
  const LayoutKey key{std::string(text), font,  rect.Width(), rect.Height(), flags, scale, device.Width(),
                      device.Height(),   margin};
  BlendCoverage(surface, CoverageFor(key), device.left - margin, device.top, color);
}

bool QtTextEngine::HasFace(std::string_view faceName) {
  const auto known = faces_.find(faceName);
  if (known != faces_.end()) return known->second;
  const bool has = QFontDatabase::hasFamily(ToQString(faceName));
  faces_.emplace(std::string(faceName), has);
  return has;
}

}  // namespace styled_button
