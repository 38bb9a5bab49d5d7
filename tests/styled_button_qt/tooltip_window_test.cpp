// The button's own tooltip window: what a hover over a real button makes, and how
// the window lays out, colors and shows itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "styled_button/persistence/bag_text_format.h"
#include "styled_button/qt/kova_button_widget.h"
#include "styled_button/qt/tooltip_window.h"

namespace styled_button {
namespace {

constexpr const char* kLongText = "Adds the typed host name to the list of blocked sites";

// A shown window with one button from a stored bag.
struct Window {
  explicit Window(std::string_view bag_text) {
    window.resize(300, 120);
    const ParseResult<PropertyBag> bag = ParseBagText(bag_text);
    EXPECT_TRUE(bag.ok()) << bag.error();
    button = CreateKovaButtonWidget(bag.ok() ? bag.value() : PropertyBag{}, &window, "Command2");
    button->setGeometry(20, 20, 97, 25);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  TooltipWindow* HoverForTooltip() {
    QTest::mouseMove(&window, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(30, 12));
    const auto tips = button->findChildren<TooltipWindow*>();
    return tips.size() == 1 ? tips.front() : nullptr;
  }

  QWidget window;
  KovaButtonWidget* button = nullptr;
};

QImage Picture(TooltipWindow& tip) { return tip.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// A point of the body between its border and its content.
QPoint InPadding(const TooltipWindow& tip) { return {tip.bodyRect().left() + 2, tip.bodyRect().center().y()}; }

TEST(TooltipWindow, ABalloonFromTheButtonsProperties) {
  Window w(std::string("buttonstyle=8\ncaption=Tambah\ntooltip=") + kLongText +
           "\ntooltiptitle=Tambah\ntooltipicon=1\ntooltiptype=1\ntooltipbackcolor=0x00E1FFFF\nrighttoleft=True\n");
  TooltipWindow* tip = w.HoverForTooltip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->title(), "Tambah");
  EXPECT_EQ(tip->text(), kLongText);
  EXPECT_EQ(tip->icon(), 1);
  EXPECT_TRUE(tip->isBalloon());
  EXPECT_TRUE(tip->isWindow());
  EXPECT_EQ(tip->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(tip->backgroundColor(), QColor(0xFF, 0xFF, 0xE1));

  const QImage picture = Picture(*tip);
  EXPECT_EQ(QColor(picture.pixel(InPadding(*tip))), QColor(0xFF, 0xFF, 0xE1));
  // The stem stands above the body; the shadow lies half-transparent below it
  // (midway along: the rounded corners leave the outermost corner clear).
  EXPECT_GT(tip->bodyRect().top(), 0);
  const QPoint shadow(tip->bodyRect().center().x(), tip->height() - 2);
  EXPECT_GT(qAlpha(picture.pixel(shadow)), 0);
  EXPECT_LT(qAlpha(picture.pixel(shadow)), 255);
  // Right to left: the icon and title sit at the right end of the title line,
  // so its left end shows only the background.
  const int title_y = tip->bodyRect().top() + 8;
  bool right_end_drawn = false;
  for (int x = tip->bodyRect().right() - 24; x < tip->bodyRect().right() - 2; ++x)
    right_end_drawn |= QColor(picture.pixel(x, title_y)) != tip->backgroundColor();
  EXPECT_TRUE(right_end_drawn);
  for (int x = tip->bodyRect().left() + 2; x < tip->bodyRect().left() + 24; ++x)
    ASSERT_EQ(QColor(picture.pixel(x, title_y)), tip->backgroundColor()) << x;
}

// Without a compositor nothing of the tooltip may be translucent, or it shows black: no
// shadow, and the balloon's corners cut away by the window's mask instead.
TEST(TooltipWindow, WithoutACompositorItIsOpaqueAndShapedByItsMask) {
  QWidget surface;
  TooltipSpec wanted;
  wanted.balloon = true;
  wanted.text = kLongText;
  TooltipWindow translucent(&surface, wanted, true);
  TooltipWindow opaque(&surface, wanted, false);
  EXPECT_TRUE(translucent.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_FALSE(opaque.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_EQ(opaque.size(), QSize(opaque.bodyRect().right() + 1, opaque.bodyRect().bottom() + 1));
  EXPECT_GT(translucent.height(), opaque.height());

  const QRegion mask = opaque.mask();
  const QRect body = opaque.bodyRect();
  EXPECT_FALSE(mask.contains(body.topLeft()));
  EXPECT_FALSE(mask.contains(body.bottomRight()));
  EXPECT_FALSE(mask.contains(QPoint(0, 0)));  // beside the stem
  EXPECT_TRUE(mask.contains(body.center()));
  const QImage picture = Picture(opaque);
  for (const QRect& r : mask) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) ASSERT_EQ(qAlpha(picture.pixel(x, y)), 255) << x << "," << y;
    }
  }
  EXPECT_EQ(QColor(picture.pixel(InPadding(opaque))), opaque.backgroundColor());
}

TEST(TooltipWindow, AColorOfZeroKeepsTheDesktopsTooltipColor) {
  Window w("buttonstyle=8\ncaption=Tambah\ntooltip=Tambah web\ntooltipbackcolor=0\n");
  TooltipWindow* tip = w.HoverForTooltip();
  ASSERT_NE(tip, nullptr);
  const QColor desktop = QToolTip::palette().color(QPalette::ToolTipBase);
  EXPECT_EQ(tip->backgroundColor(), desktop);
  EXPECT_EQ(QColor(Picture(*tip).pixel(InPadding(*tip))), desktop);
  EXPECT_FALSE(tip->isBalloon());
  EXPECT_EQ(tip->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(tip->bodyRect().top(), 0);
}

TEST(TooltipWindow, TextWrapsAtTheMaximumWidthAndKeepsItsLineBreaks) {
  TooltipSpec wanted;
  wanted.text = std::string(kLongText) + " " + kLongText;
  TooltipWindow wrapped(nullptr, wanted);
  wanted.text = "Satu";
  TooltipWindow one_line(nullptr, wanted);
  wanted.text = "Satu\nDua";
  TooltipWindow two_lines(nullptr, wanted);
  EXPECT_LE(wrapped.textRect().width(), 240);
  EXPECT_GE(wrapped.textRect().height(), 2 * one_line.textRect().height());
  EXPECT_GE(two_lines.textRect().height(), 2 * one_line.textRect().height());
  EXPECT_LT(two_lines.textRect().width(), 240);
}

TEST(TooltipWindow, ShowsAfterTheHoverDelayAndHidesWhenThePointerLeavesOrPresses) {
  Window w("buttonstyle=8\ncaption=Tambah\ntooltip=Tambah web\n");
  TooltipWindow* tip = w.HoverForTooltip();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->wakeUpTimer().isActive());
  EXPECT_EQ(tip->wakeUpTimer().interval(), tip->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
  EXPECT_FALSE(tip->isVisible());

  tip->showAtPointer();  // as the timer would
  EXPECT_TRUE(tip->isVisible());
  QTest::mousePress(w.button, Qt::LeftButton, {}, QPoint(30, 12));
  EXPECT_FALSE(tip->isVisible());
  EXPECT_FALSE(tip->wakeUpTimer().isActive());
  QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(30, 12));

  tip->showAtPointer();
  QTest::mouseMove(&w.window, QPoint(250, 100));
  EXPECT_FALSE(tip->isVisible());
}

TEST(TooltipWindow, EachHoverMakesANewOne) {
  Window w("buttonstyle=8\ncaption=Tambah\ntooltip=Tambah web\n");
  QPointer<TooltipWindow> first = w.HoverForTooltip();
  ASSERT_FALSE(first.isNull());
  QTest::mouseMove(&w.window, QPoint(250, 100));
  TooltipWindow* second = w.HoverForTooltip();
  EXPECT_TRUE(first.isNull());
  EXPECT_NE(second, nullptr);
}

// With neither a text nor a title there is nothing to show: no window at all,
// where an empty one would be a blank (without a compositor, black) square.
TEST(TooltipWindow, NoneWithoutTextOrTitle) {
  const struct {
    const char* bag;
    bool shown;
  } cases[] = {
      {"buttonstyle=8\ncaption=Tambah\n", false},
      {"buttonstyle=8\ncaption=Tambah\ntooltiptitle=Tambah\n", true},
      {"buttonstyle=8\ncaption=Tambah\ntooltip=Tambah web\n", true},
  };
  for (const auto& c : cases) {
    Window w(c.bag);
    EXPECT_EQ(w.HoverForTooltip() != nullptr, c.shown) << c.bag;
  }
}

}  // namespace
}  // namespace styled_button
