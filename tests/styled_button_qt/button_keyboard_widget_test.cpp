// The button on a real window, as a keyboard and pointer user meets it: the focus shows
// on the face and goes again, Escape reaches the dialog, and the pointer coming back
// brings the hot face back.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include "stored_button_window.h"

namespace styled_button {
namespace {

// A white-backed button whose caption has no '&', so no access key takes part in the keys these
// tests send.
constexpr std::string_view kWarmButton = "buttonstyle=8\ncolorscheme=3\nbackcolor=0x00FFFFFF\ncaption=Bersihkan\n";

// Converting to RGB32 makes grabs taken at different moments comparable pixel by pixel.
QImage Shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(ButtonKeyboard, TheFocusShowsOnTheFaceAndGoesWithIt) {
  StoredButtonWindow w(kWarmButton);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  // A second focusable child gives Tab and Backtab somewhere to move between.
  QWidget other(&w.window);
  other.setFocusPolicy(Qt::StrongFocus);
  other.setGeometry(150, 20, 50, 20);
  other.show();
  other.setFocus(Qt::OtherFocusReason);
  // Grabbed while the other widget has focus, this is the face with no focus mark. The face after
  // tabbing away must equal it exactly, so the mark leaves nothing behind.
  const QImage without = Shown(*w.button);
  QTest::keyClick(&other, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(w.button->hasFocus());
  EXPECT_NE(Shown(*w.button), without);
  QTest::keyClick(w.button, Qt::Key_Tab);
  ASSERT_FALSE(w.button->hasFocus());
  EXPECT_EQ(Shown(*w.button), without);
}

TEST(ButtonKeyboard, EnterAndSpacePressTheFocusedButtonAndEscapeClosesItsDialog) {
  QDialog dialog;
  dialog.resize(200, 80);
  KovaButtonWidget* button = CreateKovaButtonWidget(StoredBag(kWarmButton), &dialog, "Command2");
  button->setGeometry(10, 10, 97, 25);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  button->setFocus(Qt::TabFocusReason);
  QSignalSpy clicked(button, &KovaButtonWidget::clicked);
  // Return and Space each click the focused button once.
  QTest::keyClick(button, Qt::Key_Return);
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(clicked.count(), 2);
  EXPECT_TRUE(dialog.isVisible());
  // Escape is not taken as a click: it reaches the QDialog, which hides with Rejected while the
  // click count stays at 2.
  QTest::keyClick(button, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(clicked.count(), 2);
}

TEST(ButtonKeyboard, EscapeWhileSpaceHoldsTheButtonOnlyCancelsThePress) {
  QDialog dialog;
  KovaButtonWidget* button = CreateKovaButtonWidget(StoredBag(kWarmButton), &dialog, "Command2");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  button->setFocus(Qt::TabFocusReason);
  QSignalSpy clicked(button, &KovaButtonWidget::clicked);
  // Space goes down, Escape arrives mid-press, then Space is released. The press is abandoned with
  // no click, and the Escape is spent on cancelling, so the dialog stays open.
  QTest::keyPress(button, Qt::Key_Space);
  QTest::keyClick(button, Qt::Key_Escape);
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(clicked.count(), 0);
}

TEST(ButtonKeyboard, ThePointerComingBackWithoutAMoveMakesTheFaceHot) {
  StoredButtonWindow w(kWarmButton);
  const QPointF at(10, 10);
  for (int round = 0; round < 3; ++round) {
    // Enter and Leave are sent directly with no mouse move between them, three rounds running. Hot
    // must come from the Enter event alone and come back after every Leave.
    QEnterEvent enter(at, w.button->mapTo(&w.window, at), w.button->mapToGlobal(at));
    QCoreApplication::sendEvent(w.button, &enter);
    EXPECT_EQ(w.button->control().Record().PaintState, StateHot) << round;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.button, &leave);
    EXPECT_EQ(w.button->control().Record().PaintState, StateNormal) << round;
  }
}

}  // namespace
}  // namespace styled_button
