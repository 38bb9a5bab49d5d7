#include "styled_button/qt/qt_text_engine.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "styled_button/raster_surface.h"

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
  const QString s = ToQString(text);
  if (s.isEmpty()) return {bounds.left, bounds.top, bounds.left, bounds.top};
  const QFontMetrics metrics(CachedFont(font));
  const int width = (flags & kTextWordBreak) ? std::max(bounds.Width(), 1) : kUnboundedHeight;
  const QRect box = metrics.boundingRect(QRect(0, 0, width, kUnboundedHeight), LayoutFlags(flags & ~kTextCentre), s);
  return {bounds.left, bounds.top, bounds.left + box.width(), bounds.top + box.height()};
}

void QtTextEngine::Draw(RasterSurface& surface, std::string_view text, const FontSpec& font, const Rect& rect,
                        unsigned flags, Colour colour) {
  const Rect visible = rect.Intersected({0, 0, surface.Width(), surface.Height()});
  if (visible.IsEmpty() || text.empty()) return;
  QImage image(reinterpret_cast<uchar*>(surface.Bits()), surface.Width(), surface.Height(), surface.BytesPerLine(),
               QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setClipRect(QRect(visible.left, visible.top, visible.Width(), visible.Height()));
  painter.setFont(CachedFont(font));
  const Channels c = SplitChannels(colour);
  painter.setPen(QColor(c.r, c.g, c.b));
  if (flags & kTextRtlReading) painter.setLayoutDirection(Qt::RightToLeft);
  painter.drawText(QRect(rect.left, rect.top, rect.Width(), rect.Height()), LayoutFlags(flags), ToQString(text));
}

bool QtTextEngine::HasFace(std::string_view faceName) {
  const auto known = faces_.find(faceName);
  if (known != faces_.end()) return known->second;
  const bool has = QFontDatabase::hasFamily(ToQString(faceName));
  faces_.emplace(std::string(faceName), has);
  return has;
}

}  // namespace styled_button
