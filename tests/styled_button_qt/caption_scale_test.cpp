// Captions on denser screens: drawn by the text engine at the device's resolution, not
// enlarged from the 1x face.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>

#include "platform/system_colors.h"
#include "styled_button/drawing/raster_surface.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/qt/qt_text_engine.h"

namespace styled_button {
namespace {

constexpr Color kWhite = 0xFFFFFF;

// A flat white button with a black caption, painted at `scale`; `caption` receives where
// the caption was laid out.
RasterSurface Face(float scale, Rect* caption = nullptr) {
  ButtonRecord r;
  r.Enabled = true;
  r.ButtonStyle = StyleFlat;
  r.ColorScheme = SchemeCustom;
  r.BackColor = kWhite;
  r.ForeColor = 0x000000;
  r.CaptionAlign = CaptionCentre;
  r.PictureOpacity = 255;
  r.Caption = "Tambah web";
  r.Font.faceName = "Tahoma";
  r.Font.sizePoints = 8.25;
  RasterSurface s(97, 25);
  s.SetDeviceScale(scale);
  QtTextEngine text;
  const platform::SystemColors colors = platform::SystemColors::Fixed();
  PaintContext ctx{r, s, text, nullptr, colors, true};
  RepaintFace(ctx);
  if (caption != nullptr) *caption = r.content.captionRect;
  return s;
}

// Device pixels at least half inked, as a w x h mask: the glyphs' body, leaving out the
// faintest edge pixels whose blending may differ by a step.
struct Ink {
  int w = 0;
  int h = 0;
  std::vector<bool> on;
  QRect box;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[static_cast<std::size_t>(y) * w + x]; }
};

Ink InkOf(const std::uint32_t* bits, int w, int h) {
  Ink ink{w, h, std::vector<bool>(static_cast<std::size_t>(w) * h), {}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (qGreen(bits[static_cast<std::size_t>(y) * w + x]) >= 128) continue;
      ink.on[static_cast<std::size_t>(y) * w + x] = true;
      ink.box |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// Pixels inked in one and not the other, once both are lined up at their ink's corner.
int Mismatch(const Ink& a, const Ink& b) {
  int differ = 0;
  const QRect both = a.box.united(b.box.translated(a.box.topLeft() - b.box.topLeft()));
  for (int y = both.top(); y <= both.bottom(); ++y) {
    for (int x = both.left(); x <= both.right(); ++x) {
      const QPoint in_b = QPoint(x, y) - a.box.topLeft() + b.box.topLeft();
      differ += a.At(x, y) != b.At(in_b.x(), in_b.y());
    }
  }
  return differ;
}

// The caption as Qt's own text rendering shows it at the ratio, on white, laid out in the
// caption's box from the device pixel the box starts on.
Ink Reference(float scale, const RasterSurface& face, const Rect& caption) {
  const int w = face.PixelWidth();
  const int h = face.PixelHeight();
  const Rect at = face.ToDevice(caption);
  QImage image(w, h, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    FontSpec font;
    font.faceName = "Tahoma";
    font.sizePoints = 8.25;
    painter.setFont(QtTextEngine::DrawingFont(font));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(at.left / scale, at.top / scale, caption.Width(), caption.Height()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     QStringLiteral("Tambah web"));
  }
  return InkOf(reinterpret_cast<const std::uint32_t*>(image.constBits()), w, h);
}

// The 1x face enlarged by whole pixels, as a pixel-doubling host would show it.
std::vector<std::uint32_t> Enlarged(const RasterSurface& one, int factor) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(one.Width() * factor) * one.Height() * factor);
  for (int y = 0; y < one.Height() * factor; ++y) {
    for (int x = 0; x < one.Width() * factor; ++x) {
      out[static_cast<std::size_t>(y) * one.Width() * factor + x] = one.Bits()[(y / factor) * one.Width() + x / factor];
    }
  }
  return out;
}

TEST(CaptionScale, RatioOneIsUnchangedByTheDeviceSupport) {
  const RasterSurface one = Face(1);
  EXPECT_EQ(one.PixelWidth(), 97);
  EXPECT_EQ(one.PixelHeight(), 25);
  EXPECT_GT(InkOf(one.Bits(), 97, 25).box.width(), 20) << "the caption shows";
}

TEST(CaptionScale, CaptionIsDrawnAtTheDeviceResolution) {
  const RasterSurface one = Face(1);
  const std::vector<std::uint32_t> doubled = Enlarged(one, 2);
  for (const float scale : {2.0f, 1.5f}) {
    Rect caption;
    const RasterSurface face = Face(scale, &caption);
    const Ink ink = InkOf(face.Bits(), face.PixelWidth(), face.PixelHeight());
    const Ink reference = Reference(scale, face, caption);
    ASSERT_GT(reference.box.width(), 30) << scale;
    EXPECT_EQ(ink.box.size(), reference.box.size()) << scale;
    const int inked = static_cast<int>(std::count(ink.on.begin(), ink.on.end(), true));
    EXPECT_LE(Mismatch(ink, reference), inked / 50) << "glyph edges as Qt renders them at " << scale;
    if (scale == 2.0f) {
      const Ink pixel_doubled = InkOf(doubled.data(), 194, 50);
      EXPECT_GT(Mismatch(pixel_doubled, reference), 4 * std::max(1, Mismatch(ink, reference)))
          << "a pixel-doubled caption is told apart";
      EXPECT_NE(std::vector<std::uint32_t>(face.Bits(), face.Bits() + 194 * 50), doubled)
          << "not a pixel-doubled copy of the 1x face";
    }
  }
}

}  // namespace
}  // namespace styled_button
