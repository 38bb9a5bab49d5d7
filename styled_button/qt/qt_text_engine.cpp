#include "styled_button/qt/qt_text_engine.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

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

// One pixel of the surface under `color` at coverage a: each channel becomes
// (color x a + surface x (255 - a) + 127) / 255. Red and blue are worked side by side in one
// word, sixteen bits each, and the division by 255 is the exact (t + (t >> 8) + 1) >> 8, so a
// pixel costs two multiplications instead of three divisions.
std::uint32_t MixPixel(std::uint32_t redBlue, std::uint32_t green, std::uint32_t under, std::uint32_t a) {
  const std::uint32_t rest = 255 - a;
  std::uint32_t rb = redBlue * a + (under & 0x00FF00FFu) * rest + 0x007F007Fu;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00010001u) >> 8) & 0x00FF00FFu;
  std::uint32_t g = green * a + ((under >> 8) & 0xFFu) * rest + 0x7Fu;
  g = (g + (g >> 8) + 1) >> 8;
  return 0xFF000000u | rb | (g << 8);
}

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Words16 = std::uint16_t __attribute__((vector_size(32)));
constexpr int kVectorPixels = 4;

// Four copies of a pixel word as bytes, in the surface's own byte order.
Bytes16 FourPixels(std::uint32_t pixel) {
  const std::uint32_t words[kVectorPixels] = {pixel, pixel, pixel, pixel};
  Bytes16 bytes;
  std::memcpy(&bytes, words, sizeof bytes);
  return bytes;
}

// Four pixels under `color` (one channel a lane) at their coverage: MixPixel's arithmetic
// on all sixteen channels at once.
[[gnu::always_inline]] inline void MixFour(std::uint32_t* dst, const std::uint16_t* alphas, const Words16& color,
                                           const Bytes16& opaque) {
  Words16 a;
  std::memcpy(&a, alphas, sizeof a);
  Bytes16 under;
  std::memcpy(&under, dst, sizeof under);
  Words16 t = color * a + __builtin_convertvector(under, Words16) * (255 - a) + 127;
  t = (t + (t >> 8) + 1) >> 8;
  const Bytes16 out = __builtin_convertvector(t, Bytes16) | opaque;
  std::memcpy(dst, &out, sizeof out);
}

// Blends `color` through the covered spans of a mask placed at (x, y), clipped to the surface.
// Where the processor has 256-bit registers, one holds four pixels' sixteen channels: at a
// device pixel ratio of 2 that halved a face's repaint.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target_clones("avx2", "default")]]
#endif
void BlendCoverage(RasterSurface& surface, const Coverage& covered, const Rect& mask, Color color) {
  const Channels c = SplitChannels(color);
  const auto redBlue = static_cast<std::uint32_t>((c.r << 16) | c.b);
  const auto green = static_cast<std::uint32_t>(c.g);
  const Bytes16 solidFour = FourPixels(ToPixel(color));
  const Words16 lanes = __builtin_convertvector(solidFour, Words16);
  const Bytes16 opaque = FourPixels(0xFF000000u);
  const int width = surface.PixelWidth();
  const int height = surface.PixelHeight();
  std::uint32_t* bits = surface.Bits();
  for (const Coverage::Span& span : covered.spans) {
    const int y = mask.top + span.y;
    if (y < 0 || y >= height) continue;
    const int start = mask.left + span.x;
    const int from = std::max(start, 0);
    const int to = std::min(start + span.length, width);
    if (from >= to) continue;
    const std::size_t offset = span.first + static_cast<std::size_t>(from - start);
    const std::uint8_t* values = covered.values.data() + offset;
    const std::uint16_t* alphas = covered.alphas.data() + 4 * offset;
    std::uint32_t* dst = bits + static_cast<std::size_t>(y) * width;
    int x = from;
    // Between letters nothing is covered, and inside a thick stroke everything is: those
    // four pixels stay as they are or take the colour as it is, which is what mixing gives.
    for (; x + kVectorPixels <= to; x += kVectorPixels, values += kVectorPixels, alphas += 4 * kVectorPixels) {
      std::uint32_t four = 0;
      std::memcpy(&four, values, sizeof four);
      if (four == 0) continue;
      if (four == 0xFFFFFFFFu) {
        std::memcpy(dst + x, &solidFour, sizeof solidFour);
        continue;
      }
      MixFour(dst + x, alphas, lanes, opaque);
    }
    for (; x < to; ++x, ++values) {
      if (*values != 0) dst[x] = MixPixel(redBlue, green, dst[x], *values);
    }
  }
}

// A caption's mask is mostly empty: only each row's span from its first covered pixel to its
// last is kept.
Coverage CoveredSpans(const QImage& mask) {
  Coverage covered;
  for (int y = 0; y < mask.height(); ++y) {
    const uchar* line = mask.constScanLine(y);
    int first = 0;
    int end = mask.width();
    while (first < end && line[first] == 0) ++first;
    while (end > first && line[end - 1] == 0) --end;
    if (first == end) continue;
    covered.spans.push_back({first, y, end - first, covered.values.size()});
    covered.values.insert(covered.values.end(), line + first, line + end);
    for (int x = first; x < end; ++x) covered.alphas.insert(covered.alphas.end(), 4, line[x]);
  }
  return covered;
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

const Coverage& QtTextEngine::CoverageFor(const LayoutKey& key) {
  if (const Mask* known = FindKept(masks_, key)) return known->covered;
  return Keep(masks_, Mask{key, CoveredSpans(RenderCoverage(key))}).covered;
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
  const Rect mask{device.left - margin, device.top, device.right + margin, device.bottom};
  BlendCoverage(surface, CoverageFor(key), mask, color);
}

bool QtTextEngine::HasFace(std::string_view faceName) {
  const auto known = faces_.find(faceName);
  if (known != faces_.end()) return known->second;
  const bool has = QFontDatabase::hasFamily(ToQString(faceName));
  faces_.emplace(std::string(faceName), has);
  return has;
}

}  // namespace styled_button
