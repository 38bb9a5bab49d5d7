/*
 * Checks the Qt widget that hosts the styled button control against the control's own state. The
 * grabbed widget must match the control's raster pixel for pixel, and its mask must match the
 * control's window region. Clicks, access keys, the default button, minimum size, stored
 * properties, the About box and the cursor must follow the control's record. Each test builds a
 * fresh StoredButtonWindow from bag text, then drives it with QTest input or calls the control
 * directly. A static seam captures the About box so nothing modal opens, and it is cleared right
 * after use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <optional>

#include "stored_button_window.h"
#include "styled_button/persistence/bag_text_format.h"
#include "styled_button/qt/kova_button_widget.h"

namespace styled_button {
namespace {

using Window = StoredButtonWindow;

// The empty caption leaves the face free of text.
constexpr std::string_view kWarmButton = "buttonstyle=8\ncolorscheme=3\nbackcolor=0x00FFFFFF\ncaption=\n";

TEST(KovaButtonWidget, PaintsTheControlsRaster) {
  Window w(kWarmButton);
  const QImage shown = w.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const RasterSurface& surface = w.button->control().Surface();
  ASSERT_EQ(shown.size(), QSize(surface.Width(), surface.Height()));
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      // Only the low 24 bits are compared, so alpha differences between the grab and the raster do
      // not count.
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, surface.Bits()[y * surface.Width() + x] & 0xFFFFFF) << x << "," << y;
    }
  }
  // The white face's border: shift(white, -0.34).
  EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(0xA8, 0xA8, 0xA8));
}

// A stored caption in a stored font shows on the face: some pixel of the middle row
// differs from the plain white face around it.
TEST(KovaButtonWidget, ShowsItsStoredCaption) {
  Window w(
      "buttonstyle=8\ncolorscheme=3\nbackcolor=0x00FFFFFF\ncaption=Tambah web\n"
      "font=Tahoma; 8.25pt\n");
  const QImage shown = w.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int inked = 0;
  // Scans the middle row, skipping two pixels at each side; more than three non-white pixels show
  // that the caption was drawn.
  for (int x = 2; x < shown.width() - 2; ++x) inked += (shown.pixel(x, shown.height() / 2) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(inked, 3);
}

// Disabled, a button with a ForeColor of its own draws its caption in the
// desktop's grey text, as a disabled button does, not in its ForeColor.
TEST(KovaButtonWidget, ADisabledCaptionIsGreyWhateverItsForeColor) {
  Window w(
      "buttonstyle=8\ncolorscheme=3\nbackcolor=0x00FFFFFF\nforecolor=0x00000000\ncaption=Tambah web\n"
      "font=Tahoma; 8.25pt\n");
  // Grabs afresh on each call and returns the lowest grey level on the middle row, which is the
  // darkest caption pixel.
  const auto darkest = [&w] {
    const QImage shown = w.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int value = 255;
    for (int x = 2; x < shown.width() - 2; ++x) value = std::min(value, qGray(shown.pixel(x, shown.height() / 2)));
    return value;
  };
  EXPECT_LT(darkest(), 64);
  w.button->control().SetEnabled(false);
  const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
  // Disabled, even the darkest pixel may be at most 8 levels darker than the palette's disabled
  // button-text grey, despite the black ForeColor.
  EXPECT_GE(darkest(), qGray(grey.rgb()) - 8);
}

TEST(KovaButtonWidget, MaskIsTheControlsWindowRegion) {
  Window w("buttonstyle=2\ncaption=\n");  // a rounded shape
  const std::optional<WindowRegion>& region = w.button->control().Surface().AppliedWindowRegion();
  ASSERT_TRUE(region.has_value());
  QRegion expected;
  // The union of the region's rectangles as QRects must equal the widget mask; for this shape that
  // leaves out the corner pixel and keeps the point (48, 12).
  for (const Rect& r : region->Rects()) expected += QRect(r.left, r.top, r.Width(), r.Height());
  EXPECT_EQ(w.button->mask(), expected);
  EXPECT_FALSE(w.button->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(w.button->mask().contains(QPoint(48, 12)));
}

TEST(KovaButtonWidget, AClickInsideRaisesClickedAndAReleaseOutsideDoesNot) {
  Window w(kWarmButton);
  QSignalSpy clicked(w.button, &KovaButtonWidget::clicked);
  QTest::mouseClick(w.button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicked.count(), 1);
  QTest::mousePress(w.button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(w.button->control().Record().PaintState, StateDown);
  // The release at x = 150 lies outside the 97-pixel-wide button, so the press ends without a
  // click even though the face showed down.
  QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(150, 10));
  EXPECT_EQ(clicked.count(), 1);
}

TEST(KovaButtonWidget, AccessKeyOfTheCaptionClicks) {
  Window w("buttonstyle=8\ncaption=&Tambah web\n");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  QSignalSpy clicked(w.button, &KovaButtonWidget::clicked);
  // Alt+T matches the '&T' in the caption and clicks once; Alt+X matches no marked letter and does
  // nothing.
  QTest::keyClick(&w.window, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(clicked.count(), 1);
  QTest::keyClick(&w.window, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(clicked.count(), 1);

  // The key follows the caption, a letter beyond ASCII too, and goes with the mark.
  w.button->control().SetCaption("&\xC3\x84mter");  // "&Ämter"
  // Once the caption changes, the old key T no longer clicks.
  QTest::keyClick(&w.window, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(clicked.count(), 1);
  QTest::keyClick(&w.window, Qt::Key_Adiaeresis, Qt::AltModifier);
  EXPECT_EQ(clicked.count(), 2);
  // Without the '&', the caption has no access key, so Alt+Ä stops clicking.
  w.button->control().SetCaption("\xC3\x84mter");
  QTest::keyClick(&w.window, Qt::Key_Adiaeresis, Qt::AltModifier);
  EXPECT_EQ(clicked.count(), 2);
}

TEST(KovaButtonWidget, DefaultButtonAnswersEnterFromAnotherControl) {
  Window w(kWarmButton);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  QWidget other(&w.window);
  other.setFocusPolicy(Qt::StrongFocus);
  other.setGeometry(150, 20, 50, 20);
  other.show();
  other.setFocus();
  QSignalSpy clicked(w.button, &KovaButtonWidget::clicked);
  // Return pressed in another control clicks only after setDefault(true), which also sets
  // DefaultButton in the control's record.
  QTest::keyClick(&other, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 0);
  w.button->setDefault(true);
  EXPECT_TRUE(w.button->control().Record().DefaultButton);
  QTest::keyClick(&other, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 1);
}

TEST(KovaButtonWidget, SurfaceNeverShrinksBelow220Twips) {
  Window w(kWarmButton);
  // A width of 5 is below the minimum, so the width is raised while the requested height of 40 is
  // kept.
  w.button->resize(5, 40);
  EXPECT_EQ(w.button->size(), QSize(15, 40));  // 220 twips, in whole pixels
}

TEST(KovaButtonWidget, StoredBagGivesTheSameControlBack) {
  const std::string text =
      "ButtonStyle=8\nFont=Tahoma; 9pt; weight 700\nBackColor=0x00FFD1AD\nCaption=&Hapus\nMode=1\nValue=True\n"
      "ToolTip=two\\nlines\nColorScheme=3\n";
  Window w(text);
  PropertyBag saved;
  w.button->control().WriteProperties(saved);
  const ParseResult<PropertyBag> read = ParseBagText(text);
  ASSERT_TRUE(read.ok());
  // Each entry of the parsed text must be found, with an equal value, in the bag the control
  // writes; extra written entries are allowed.
  for (const auto& [key, value] : read.value().Entries()) {
    const BagValue* written = saved.Find(key);
    ASSERT_NE(written, nullptr) << key;
    EXPECT_EQ(*written, value) << key;
  }
  // The stored weight 700 must show as bold on the widget's Tahoma font.
  EXPECT_EQ(w.button->font().family(), "Tahoma");
  EXPECT_TRUE(w.button->font().bold());
}

TEST(KovaButtonWidget, AboutShowsItsBoxThroughTheSeam) {
  Window w(kWarmButton);
  QString text, title;
  platform::MessageBoxIcon icon{};
  // The seam captures text, title and icon instead of opening a box; it is set on the class, so it
  // is cleared straight after About.
  KovaButtonWidget::setMessageBoxSeam([&](const QString& t, const QString& ti, platform::MessageBoxIcon i) {
    text = t;
    title = ti;
    icon = i;
  });
  w.button->control().About();
  KovaButtonWidget::setMessageBoxSeam(nullptr);
  EXPECT_EQ(title, "About");
  EXPECT_TRUE(text.startsWith("KovaButton v 1.02\n"));
  EXPECT_EQ(icon, platform::MessageBoxIcon::kInformation);
}

TEST(KovaButtonWidget, TheMousePointerShowsAsQtsCursor) {
  struct Case {
    std::int16_t code;
    bool icon;
    std::optional<Qt::CursorShape> shape;  // nothing: the widget sets no cursor of its own
  };
  // Each case gives a MousePointer code, whether a custom icon is set first, and the expected
  // shape. Code 99 yields a cursor only with an icon, while code 3 keeps its own shape even with
  // one.
  const Case cases[] = {
      {0, false, std::nullopt},     {2, false, Qt::CrossCursor}, {6, false, Qt::SizeBDiagCursor},
      {13, false, Qt::BusyCursor},  {99, false, std::nullopt},   {16, false, std::nullopt},
      {99, true, Qt::BitmapCursor}, {3, true, Qt::IBeamCursor},
  };
  for (const Case& c : cases) {
    Window w(kWarmButton);
    if (c.icon)
      w.button->control().SetMouseIcon({PictureKind::Bitmap, 2, 2, std::vector<std::uint32_t>(4, 0xFF0000FFu)});
    w.button->control().SetMousePointer(c.code);
    // Whether a cursor was set is read from WA_SetCursor, not from the shape, since an unset
    // cursor still reports a shape.
    EXPECT_EQ(w.button->testAttribute(Qt::WA_SetCursor), c.shape.has_value()) << c.code;
    if (c.shape) {
      EXPECT_EQ(w.button->cursor().shape(), *c.shape) << c.code;
    }
  }
}

}  // namespace
}  // namespace styled_button
