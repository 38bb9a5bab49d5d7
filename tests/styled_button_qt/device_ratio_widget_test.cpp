// The button widget and its tooltip on a screen of device pixel ratio 2 (run with
// QT_SCALE_FACTOR=2): the face reaches the screen pixel for pixel, and the tooltip's text
// is drawn at the device's resolution too.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "styled_button/persistence/bag_text_format.h"
#include "styled_button/qt/kova_button_widget.h"
#include "styled_button/qt/tooltip_window.h"

namespace styled_button {
namespace {

// CTest runs this test with QT_SCALE_FACTOR=2; without it there is nothing to check.
bool RatioTwo() { return qApp->devicePixelRatio() == 2.0; }

// Whether some 2 x 2 block of the image, on the even grid, holds more than one color.
bool FinerThanDoubled(const QImage& image) {
  for (int y = 0; y + 1 < image.height(); y += 2) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb p = image.pixel(x, y);
      if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p) return true;
    }
  }
  return false;
}

TEST(DeviceRatioTwo, TheFaceIsShownPixelForPixel) {
  ASSERT_TRUE(RatioTwo()) << "run with QT_SCALE_FACTOR=2";
  const ParseResult<PropertyBag> bag =
      ParseBagText("buttonstyle=8\ncolorscheme=3\nbackcolor=0x00FFFFFF\ncaption=Tambah web\nfont=Tahoma; 8.25pt\n");
  ASSERT_TRUE(bag.ok());
  QWidget window;
  window.resize(300, 120);
  KovaButtonWidget* button = CreateKovaButtonWidget(bag.value(), &window, "Command2");
  button->setGeometry(20, 20, 97, 25);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const RasterSurface& surface = button->control().Surface();
  ASSERT_EQ(surface.PixelWidth(), 194);
  ASSERT_EQ(surface.PixelHeight(), 50);
  ASSERT_EQ(shown.size(), QSize(194, 50));
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 194; ++x) {
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, surface.Bits()[y * 194 + x] & 0xFFFFFF) << x << "," << y;
    }
  }
  EXPECT_TRUE(FinerThanDoubled(shown)) << "the caption is drawn at the device's resolution";
}

TEST(DeviceRatioTwo, TheTooltipIsDrawnAtTheDeviceResolution) {
  ASSERT_TRUE(RatioTwo()) << "run with QT_SCALE_FACTOR=2";
  QWidget surface;
  TooltipSpec wanted;
  wanted.text = "Adds the typed name";
  std::unique_ptr<QWidget> tooltip(MakeTooltipWindow(&surface, wanted));
  const QImage shown = tooltip->grab().toImage();
  EXPECT_EQ(shown.size(), tooltip->size() * 2);
  EXPECT_TRUE(FinerThanDoubled(shown));
}

}  // namespace
}  // namespace styled_button
