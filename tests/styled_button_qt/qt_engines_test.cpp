/*
 * Checks the Qt-backed drawing services against the pixels they produce in a RasterSurface: the
 * text engine's measuring, wrapping, clipping and per-channel blending, the theme engine's button
 * faces and outline regions under the Fusion style, the palette-to-system-color table, and one
 * full RepaintFace pass. Most tests paint onto a surface cleared to a known color, then count or
 * compare the pixels that changed, so a stroke outside its box or a wrong channel fails.
 * ChangedInsideOutside and Patterned build these counts and backgrounds. PainterComposite gives
 * the reference image that the theme engine's output must equal word for word. Each theme test
 * keeps its Fusion style alive in a unique_ptr for as long as the engine is used.
 */
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/desktop_palette.h"
#include "styled_button/drawing/raster_surface.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/qt/qt_text_engine.h"
#include "styled_button/qt/qt_theme_engine.h"

namespace styled_button {
namespace {

// The caption font for these tests, at 8.25 points; the blend test copies it and raises only the
// size.
FontSpec Tahoma() {
  FontSpec f;
  f.faceName = "Tahoma";
  f.sizePoints = 8.25;
  return f;
}

// Pixels that differ from `background` inside and outside `box`.
std::pair<int, int> ChangedInsideOutside(const RasterSurface& s, Color background, const Rect& box) {
  // A pixel equal to the background is skipped, so ink drawn in exactly the background color
  // counts as unchanged; Rect::Contains decides which counter grows.
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.GetPixel(x, y) == background) continue;
      (box.Contains(x, y) ? inside : outside)++;
    }
  }
  return {inside, outside};
}

TEST(QtTextEngine, MeasuresWrapsAndHandlesAccessMarks) {
  QtTextEngine text;
  const FontSpec font = Tahoma();
  // With 200 pixels of room the caption stays on one line, giving the single-line width and height
  // that the next measure is judged by.
  const Rect one = text.Measure("Tambah web", font, {0, 0, 200, 25}, kTextCalcRect | kTextWordBreak);
  EXPECT_GT(one.Width(), 20);
  EXPECT_GT(one.Height(), 5);
  // The box is five pixels narrower than the one-line width, so the break between the two words
  // must be taken; the minus 2 allows a two-line height slightly under twice a line.
  const Rect wrapped = text.Measure("Tambah web", font, {0, 0, one.Width() - 5, 25}, kTextCalcRect | kTextWordBreak);
  EXPECT_GE(wrapped.Height(), 2 * one.Height() - 2) << "a narrower box wraps onto two lines";
  // "A&B" hides its ampersand as an access mark while "A&&B" shows one, so the doubled text must
  // measure wider.
  const Rect mark = text.Measure("A&B", font, {0, 0, 200, 25}, kTextCalcRect);
  const Rect doubled = text.Measure("A&&B", font, {0, 0, 200, 25}, kTextCalcRect);
  EXPECT_GT(doubled.Width(), mark.Width()) << "\"&&\" shows an ampersand, \"&\" shows none";
  // An empty string measures as a rectangle collapsed onto the box's top-left corner, here {3, 4,
  // 3, 4}, not as an empty rectangle at the origin.
  EXPECT_EQ(text.Measure("", font, {3, 4, 200, 25}, kTextCalcRect), (Rect{3, 4, 3, 4}));
  EXPECT_FALSE(text.HasFace("No Such Face Anywhere"));
}

TEST(QtTextEngine, DrawsInsideItsRectangleOnly) {
  QtTextEngine text;
  RasterSurface s(60, 20);
  s.SetBackgroundColor(0xFFFFFF);
  s.Clear();
  // The box leaves a margin on every side of the 60 by 20 surface, so any ink past it lands where
  // it is counted.
  const Rect box{5, 3, 40, 16};
  text.Draw(s, "Tambah web", Tahoma(), box, kTextCentre | kTextWordBreak, 0x000000);
  const auto [inside, outside] = ChangedInsideOutside(s, 0xFFFFFF, box);
  EXPECT_GT(inside, 10);
  // Anti-aliased edge pixels count too, so even faint spill outside the box fails.
  EXPECT_EQ(outside, 0);
}

TEST(QtThemeEngine, FiveStatesDrawWithinTheClipAndGiveAnOutline) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));  // the engine does not own it
  QtThemeEngine theme(fusion.get());
  EXPECT_TRUE(theme.HasClass("Button"));
  EXPECT_FALSE(theme.HasClass("Edit"));
  // The box reaches one pixel past the left and top and is 99 by 28; its region must hold the
  // middle point (48, 12).
  const auto region = theme.BackgroundRegion("Button", 1, 1, {-1, -1, 98, 27});
  ASSERT_TRUE(region.has_value());
  EXPECT_TRUE(region->Contains(48, 12));
  std::vector<std::vector<std::uint32_t>> faces;
  // The states run consecutively from ThemeNormal to ThemeDefaulted, and faces is indexed by state
  // minus one, so the later lookups assume ThemeNormal is 1.
  for (int state = ThemeNormal; state <= ThemeDefaulted; ++state) {
    RasterSurface s(97, 25);
    s.SetBackgroundColor(0xFF00FF);
    s.Clear();
    // The clip {0, 0, 60, 25} covers only the left 60 of the box's 97 columns, so the right part
    // of the face must stay untouched.
    theme.DrawBackground(s, "Button", 1, state, {0, 0, 97, 25}, {0, 0, 60, 25});
    const auto [inside, outside] = ChangedInsideOutside(s, 0xFF00FF, {0, 0, 60, 25});
    // More than 500 of the clip's 1500 pixels must change, so an outline alone is not enough.
    EXPECT_GT(inside, 500) << state;
    EXPECT_EQ(outside, 0) << state;
    faces.push_back(s.CopyOut(0, 0, 97, 25));
  }
  // The pressed and disabled faces must differ from the normal one; the hot and defaulted faces
  // are drawn but not compared.
  EXPECT_NE(faces[ThemeNormal - 1], faces[ThemePressed - 1]);
  EXPECT_NE(faces[ThemeNormal - 1], faces[ThemeDisabled - 1]);
}

// A background of many colors, so a blend that got a channel or a rounding wrong shows.
RasterSurface Patterned(int w, int h) {
  // Red steps with x and y, green with their product and blue falls with x, each wrapped to a
  // byte, so every channel changes from pixel to pixel.
  RasterSurface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      s.SetPixel(x, y, JoinChannels((x * 37 + y * 11) & 0xFF, (x * y) & 0xFF, (255 - x * 5) & 0xFF));
  }
  return s;
}

TEST(QtTextEngine, ACaptionCutByTheSurfaceEdgesKeepsItsPixels) {
  QtTextEngine text;
  // Each call returns a fresh surface cleared to the same color, so both draws start from
  // identical pixels.
  const auto plain = [] {
    RasterSurface s(80, 30);
    s.SetBackgroundColor(0xE0F0C0);
    s.Clear();
    return s;
  };
  RasterSurface whole = plain();
  text.Draw(whole, "Tambah web", Tahoma(), {10, 8, 70, 22}, kTextCentre | kTextWordBreak, 0x2040C0);
  // the same box moved 30 left and 13 up, past the surface's top-left corner
  RasterSurface cut = plain();
  // Each edge of the first box moved: 10 - 30 = -20, 8 - 13 = -5, 70 - 30 = 40, 22 - 13 = 9.
  text.Draw(cut, "Tambah web", Tahoma(), {-20, -5, 40, 9}, kTextCentre | kTextWordBreak, 0x2040C0);
  int covered = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 80; ++x) {
      // Pixel (x, y) of the cut surface must equal (x + 30, y + 13) of the whole one while that
      // point is on the 80 by 30 surface. For example, (49, 16) maps to (79, 29), the last pixel,
      // while (50, 16) must show only the background.
      const bool inside = x + 30 < 80 && y + 13 < 30;
      const Color expected = inside ? whole.GetPixel(x + 30, y + 13) : 0xE0F0C0;
      ASSERT_EQ(cut.GetPixel(x, y), expected) << x << ", " << y;
      // Counts the pixels the caption should still ink, so a cut that loses the whole caption
      // cannot pass on background alone.
      covered += expected != 0xE0F0C0;
    }
  }
  EXPECT_GT(covered, 20) << "part of the caption shows";
}

// Black on white shows each pixel's coverage a as 255 - a; the same caption in a colour
// over a background varying in every channel must then be, channel by channel, exactly
// (colour x a + background x (255 - a) + 127) / 255: a lane or a channel mixed up, or a
// pixel left out at the end of a row, shows here.
TEST(QtTextEngine, BlendsEachChannelByTheCaptionsCoverage) {
  constexpr int kWidth = 480;
  constexpr int kHeight = 70;
  const Rect box{2, 3, 470, 66};
  // Red steps with x, green with y and blue with x + y, each wrapped to a byte, so the three
  // channels under the caption vary independently.
  const auto background = [](int x, int y) {
    return static_cast<Color>((((x * 5) & 0xFF) << 16) | (((y * 7) & 0xFF) << 8) | ((x + y) & 0xFF));
  };
  const Color colour = 0x2080E0;
  // small letters are almost all edge; large ones have whole runs of four covered pixels
  for (const double points : {14.0, 36.0}) {
    SCOPED_TRACE(points);
    QtTextEngine text;
    FontSpec font = Tahoma();
    font.sizePoints = points;
    RasterSurface coverage(kWidth, kHeight);
    coverage.SetBackgroundColor(0xFFFFFF);
    coverage.Clear();
    // Black on white in the same box and font gives the coverage map that the colored draw is
    // checked against.
    text.Draw(coverage, "Tambah web: kovabutton", font, box, kTextCentre, 0x000000);
    RasterSurface blended(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) blended.SetPixel(x, y, background(x, y));
    }
    text.Draw(blended, "Tambah web: kovabutton", font, box, kTextCentre, colour);
    int partly = 0;
    int fully = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Coverage is read from the low byte alone: white gives a = 0 and black gives a = 255.
        const int a = 255 - static_cast<int>(coverage.GetPixel(x, y) & 0xFF);
        partly += a > 0 && a < 255;
        fully += a == 255;
        Color expected = 0;
        // Each channel rounds to nearest. For example, colour 224 over 100 at a = 128 gives (28672
        // + 12700 + 127) / 255 = 162.
        for (const int shift : {0, 8, 16}) {
          const int c = static_cast<int>((colour >> shift) & 0xFF);
          const int under = static_cast<int>((background(x, y) >> shift) & 0xFF);
          expected |= static_cast<Color>((c * a + under * (255 - a) + 127) / 255) << shift;
        }
        ASSERT_EQ(blended.GetPixel(x, y), expected) << x << ", " << y;
      }
    }
    EXPECT_GT(partly, 50) << "the caption has edges to blend";
    EXPECT_GT(fully, 20) << "and strokes it covers fully";
  }
}

// The face the widget style itself composites: its bevel, painted over a transparent
// picture, laid over the surface's pixels by a painter.
QImage PainterComposite(QStyle* style, QStyle::State look, const RasterSurface& background, const QRect& clip) {
  // A premultiplied, fully transparent picture at the button's 97 by 25 size receives only the
  // bevel, so whatever the style leaves unpainted stays see-through when composited.
  QImage picture(97, 25, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 97, 25);
    option.palette = QApplication::palette();
    option.state = look;
    // Only the bevel element is drawn, and with no widget passed the style works from the option
    // alone.
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
  }
  // The surface's pixels are wrapped as 32-bit RGB with the surface's own row stride, so the
  // reference starts from the same pixels the engine draws over.
  QImage out(reinterpret_cast<const uchar*>(background.Bits()), 97, 25, background.BytesPerLine(),
             QImage::Format_RGB32);
  // copy() gives the image its own buffer, so painting into it never reaches the const surface's
  // memory.
  out = out.copy();
  QPainter painter(&out);
  painter.setClipRect(clip);
  // A clipped source-over draw of the transparent picture: the blend the engine must reproduce bit
  // for bit.
  painter.drawImage(0, 0, picture);
  return out;
}

TEST(QtThemeEngine, ComposesEachStateExactlyAsTheStylesPainter) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  QtThemeEngine theme(fusion.get());
  // Each engine state is paired with the QStyle flags its reference bevel is drawn with. The
  // disabled case differs from normal only by lacking State_Enabled, and ThemeDefaulted has no
  // case here.
  const struct {
    int state;
    QStyle::State look;
  } cases[] = {
      {ThemeNormal, QStyle::State_Enabled | QStyle::State_Raised},
      {ThemeHot, QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_MouseOver},
      {ThemePressed, QStyle::State_Enabled | QStyle::State_Sunken},
      {ThemeDisabled, QStyle::State_Raised},
  };
  for (const auto& c : cases) {
    // The full box, then an inner clip that leaves untouched pixels on every side.
    for (const Rect clip : {Rect{0, 0, 97, 25}, Rect{3, 2, 60, 20}}) {
      RasterSurface s = Patterned(97, 25);
      const QImage expected =
          PainterComposite(fusion.get(), c.look, s, QRect(clip.left, clip.top, clip.Width(), clip.Height()));
      // twice: the first draw finds the picture, the second reuses it
      for (int round = 0; round < 2; ++round) {
        RasterSurface drawn = Patterned(97, 25);
        theme.DrawBackground(drawn, "Button", 1, c.state, {0, 0, 97, 25}, clip);
        for (int y = 0; y < 25; ++y) {
          const auto* line = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
          for (int x = 0; x < 97; ++x) {
            // Raw surface words are compared with the QRgb values of an RGB32 image, so the
            // surface must store each pixel in that 32-bit layout with rows exactly 97 words
            // apart.
            ASSERT_EQ(drawn.Bits()[y * 97 + x], line[x]) << "state " << c.state << " at " << x << ", " << y;
          }
        }
      }
    }
  }
}

TEST(QtThemeEngine, TheOutlineFollowsTheBoxItIsAskedFor) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  QtThemeEngine theme(fusion.get());
  const auto first = theme.BackgroundRegion("Button", 1, ThemeHot, {-1, -1, 98, 27});
  // The first box shifted by (5, 7): -1 + 5 = 4, -1 + 7 = 6, 98 + 5 = 103, 27 + 7 = 34, still 99
  // by 28.
  const auto moved = theme.BackgroundRegion("Button", 1, ThemeHot, {4, 6, 103, 34});
  const auto again = theme.BackgroundRegion("Button", 1, ThemeHot, {-1, -1, 98, 27});
  ASSERT_TRUE(first && moved && again);
  // Same number of rectangles, each moved by the same offset, so the outline's shape does not
  // depend on where the box sits.
  ASSERT_EQ(first->Rects().size(), moved->Rects().size());
  for (std::size_t i = 0; i < first->Rects().size(); ++i) {
    EXPECT_EQ(moved->Rects()[i], first->Rects()[i].Moved(5, 7)) << i;
  }
  // Asking for the first box again after the moved one must give back the first outline unchanged.
  EXPECT_EQ(*again, *first);
  // a taller box is another bevel with an outline of its own
  const auto taller = theme.BackgroundRegion("Button", 1, ThemeHot, {-1, -1, 98, 40});
  ASSERT_TRUE(taller);
  // (48, 36) lies below the first box's bottom at 27, so only the taller outline can hold it.
  EXPECT_TRUE(taller->Contains(48, 36));
  EXPECT_FALSE(first->Contains(48, 36));
}

TEST(DesktopPalette, TakesTheButtonColorsFromThePalette) {
  QPalette palette;
  palette.setColor(QPalette::Active, QPalette::Button, QColor(0x10, 0x20, 0x30));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x40, 0x50, 0x60));
  palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(0x01, 0x02, 0x03));
  const auto table = platform::SystemColorsFromPalette(palette);
  // Red lands in the low byte: QColor(0x10, 0x20, 0x30) becomes 0x302010.
  EXPECT_EQ(table.ByIndex(platform::kColorButtonFace), 0x302010u);
  EXPECT_EQ(table.ByIndex(platform::kColorGrayText), 0x605040u);
  EXPECT_EQ(table.ByIndex(platform::kColorButtonText), 0x030201u);
  // Resolve of 0x8000000F must give the value the table holds for the button face.
  EXPECT_EQ(table.Resolve(0x8000000Fu), 0x302010u);
}

TEST(RepaintFace, WarmBandsWithDesktopTextShowTheCaptionInTheMiddle) {
  ButtonRecord r;
  r.ButtonStyle = StyleWarmBands;
  r.ColorScheme = SchemeCustom;
  r.BackColor = 0xFFFFFF;
  r.Enabled = true;
  r.CaptionAlign = CaptionCentre;
  r.Caption = "Tambah web";
  r.Font = Tahoma();
  RasterSurface s(97, 25);
  QtTextEngine text;
  const auto colors = platform::SystemColors::Fixed();
  PaintContext ctx{r, s, text, nullptr, colors, true};
  RepaintFace(ctx);
  // Pixel (0, 0) is expected at 0xA8A8A8, while (3, 3) keeps the white BackColor.
  EXPECT_EQ(s.GetPixel(0, 0), 0xA8A8A8);
  EXPECT_EQ(s.GetPixel(3, 3), 0xFFFFFF);
  // RepaintFace writes the caption's layout back into the record, where it is read after the
  // paint.
  const Rect caption = r.content.captionRect;
  EXPECT_GT(caption.Width(), 20);
  // The caption's centre must lie within 2 pixels of column 48, the middle of the 97-wide face.
  EXPECT_NEAR(caption.left + caption.Width() / 2, 48, 2);
  // The box {1, 1, 96, 24} leaves out a one-pixel ring at the edges; only the ink inside it is
  // checked.
  const auto [inside, outside] = ChangedInsideOutside(s, 0xFFFFFF, {1, 1, 96, 24});
  EXPECT_GT(inside, 20);
}

}  // namespace
}  // namespace styled_button
