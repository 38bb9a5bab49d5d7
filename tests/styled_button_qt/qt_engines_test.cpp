#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/desktop_palette.h"
#include "styled_button/drawing/raster_surface.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/qt/qt_text_engine.h"
#include "styled_button/qt/qt_theme_engine.h"

namespace styled_button {
namespace {

FontSpec Tahoma() {
  FontSpec f;
  f.faceName = "Tahoma";
  f.sizePoints = 8.25;
  return f;
}

// Pixels that differ from `background` inside and outside `box`.
std::pair<int, int> ChangedInsideOutside(const RasterSurface& s, Color background, const Rect& box) {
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
  const Rect one = text.Measure("Tambah web", font, {0, 0, 200, 25}, kTextCalcRect | kTextWordBreak);
  EXPECT_GT(one.Width(), 20);
  EXPECT_GT(one.Height(), 5);
  const Rect wrapped = text.Measure("Tambah web", font, {0, 0, one.Width() - 5, 25}, kTextCalcRect | kTextWordBreak);
  EXPECT_GE(wrapped.Height(), 2 * one.Height() - 2) << "a narrower box wraps onto two lines";
  const Rect mark = text.Measure("A&B", font, {0, 0, 200, 25}, kTextCalcRect);
  const Rect doubled = text.Measure("A&&B", font, {0, 0, 200, 25}, kTextCalcRect);
  EXPECT_GT(doubled.Width(), mark.Width()) << "\"&&\" shows an ampersand, \"&\" shows none";
  EXPECT_EQ(text.Measure("", font, {3, 4, 200, 25}, kTextCalcRect), (Rect{3, 4, 3, 4}));
  EXPECT_FALSE(text.HasFace("No Such Face Anywhere"));
}

TEST(QtTextEngine, DrawsInsideItsRectangleOnly) {
  QtTextEngine text;
  RasterSurface s(60, 20);
  s.SetBackgroundColor(0xFFFFFF);
  s.Clear();
  const Rect box{5, 3, 40, 16};
  text.Draw(s, "Tambah web", Tahoma(), box, kTextCentre | kTextWordBreak, 0x000000);
  const auto [inside, outside] = ChangedInsideOutside(s, 0xFFFFFF, box);
  EXPECT_GT(inside, 10);
  EXPECT_EQ(outside, 0);
}

TEST(QtThemeEngine, FiveStatesDrawWithinTheClipAndGiveAnOutline) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));  // the engine does not own it
  QtThemeEngine theme(fusion.get());
  EXPECT_TRUE(theme.HasClass("Button"));
  EXPECT_FALSE(theme.HasClass("Edit"));
  const auto region = theme.BackgroundRegion("Button", 1, 1, {-1, -1, 98, 27});
  ASSERT_TRUE(region.has_value());
  EXPECT_TRUE(region->Contains(48, 12));
  std::vector<std::vector<std::uint32_t>> faces;
  for (int state = ThemeNormal; state <= ThemeDefaulted; ++state) {
    RasterSurface s(97, 25);
    s.SetBackgroundColor(0xFF00FF);
    s.Clear();
    theme.DrawBackground(s, "Button", 1, state, {0, 0, 97, 25}, {0, 0, 60, 25});
    const auto [inside, outside] = ChangedInsideOutside(s, 0xFF00FF, {0, 0, 60, 25});
    EXPECT_GT(inside, 500) << state;
    EXPECT_EQ(outside, 0) << state;
    faces.push_back(s.CopyOut(0, 0, 97, 25));
  }
  EXPECT_NE(faces[ThemeNormal - 1], faces[ThemePressed - 1]);
  EXPECT_NE(faces[ThemeNormal - 1], faces[ThemeDisabled - 1]);
}

TEST(DesktopPalette, TakesTheButtonColorsFromThePalette) {
  QPalette palette;
  palette.setColor(QPalette::Active, QPalette::Button, QColor(0x10, 0x20, 0x30));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x40, 0x50, 0x60));
  palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(0x01, 0x02, 0x03));
  const auto table = platform::SystemColorsFromPalette(palette);
  EXPECT_EQ(table.ByIndex(platform::kColorButtonFace), 0x302010u);
  EXPECT_EQ(table.ByIndex(platform::kColorGrayText), 0x605040u);
  EXPECT_EQ(table.ByIndex(platform::kColorButtonText), 0x030201u);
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
  EXPECT_EQ(s.GetPixel(0, 0), 0xA8A8A8);
  EXPECT_EQ(s.GetPixel(3, 3), 0xFFFFFF);
  const Rect caption = r.content.captionRect;
  EXPECT_GT(caption.Width(), 20);
  EXPECT_NEAR(caption.left + caption.Width() / 2, 48, 2);
  const auto [inside, outside] = ChangedInsideOutside(s, 0xFFFFFF, {1, 1, 96, 24});
  EXPECT_GT(inside, 20);
}

}  // namespace
}  // namespace styled_button
