// tarvik's Qt window on a temporary hosts file, driven with real input: it is
// built as its layout says, its events reach the presenter, and what the
// presenter tells reaches the screen. What the handlers decide is tested on
// the presenter (tests/site_filter/form1_test.cpp).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "forms/qt/widget_form_view.h"
#include "site_filter/default_names.h"
#include "site_filter/form1.h"
#include "site_filter/qt/tarvik_layouts.h"
#include "support/window_seams.h"
#include "tests/site_filter/support/write_gate.h"
#include "site_filter/list_editor.h"

namespace site_filter {
namespace {

using forms::MessageText;
using platform::MessageBoxIcon;

const char* const kLocal = "127.0.0.1 localhost\n";

std::vector<std::string> Defaults() { return {kDefaultNames.begin(), kDefaultNames.end()}; }

// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count() const { return count_; }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

class TarvikWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile file(QString::fromStdString(hosts_));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kLocal);
  }
  // A write still held would keep the window from going.
  void TearDown() override { gate_.Open(); }

  // Builds the window and its presenter, opens it and waits for its load.
  void Open() {
    forms::Loaded<forms::WidgetFormView> loaded =
        forms::WidgetFormView::Load(TarvikLayouts(), "Form1", nullptr, Form1::kControls);
    ASSERT_EQ(loaded.error, "");
    view_ = std::move(loaded.view);
    form_ = std::make_unique<Form1>(*view_, hosts_, gate_.Writer(hosts_));
    form_->Open();
    QApplication::setActiveWindow(&view_->widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view_->widget()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return List1()->count() == static_cast<int>(kDefaultNames.size()); }));
    ASSERT_TRUE(Written());
  }

  // Waits until no write is pending: the buttons that change the list are
  // enabled again.
  bool Written() const {
    return QTest::qWaitFor([this] { return Button("Command2")->isEnabled() && Button("Command3")->isEnabled(); });
  }

  QLineEdit* Text1() const { return qobject_cast<QLineEdit*>(view_->Control("Text1")); }
  QListWidget* List1() const { return qobject_cast<QListWidget*>(view_->Control("List1")); }
  QWidget* Button(const char* key) const { return view_->Control(key); }

  std::vector<std::string> Shown() const {
    std::vector<std::string> items;
    for (int i = 0; i < List1()->count(); ++i) items.push_back(List1()->item(i)->text().toStdString());
    return items;
  }

  std::string ReadHosts() const {
    QFile file(QString::fromStdString(hosts_));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
  }

  QTemporaryDir dir_;
  std::string hosts_ = dir_.filePath("hosts").toStdString();
  site_filter_test::WriteGate gate_;
  test_support::MessageRecorder messages_;
  std::unique_ptr<forms::WidgetFormView> view_;
  std::unique_ptr<Form1> form_;
};

TEST_F(TarvikWindow, OpensAsItsLayoutSays) {
  Open();
  QWidget& window = view_->widget();
  EXPECT_EQ(window.windowTitle(), "Ostrel - Tarvik");
  EXPECT_EQ(window.size(), QSize(465, 306));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(255, 128, 0));
  EXPECT_EQ(window.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
  EXPECT_EQ(
      window.windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
      QImage(QStringLiteral(":/tarvik/icons/tarvik-32.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_EQ(window.pos(), QPoint(screen.x() + (screen.width() - 465) / 2, screen.y() + (screen.height() - 306) / 2));

  EXPECT_EQ(Text1()->geometry(), QRect(8, 8, 345, 25));
  EXPECT_EQ(List1()->geometry(), QRect(8, 40, 449, 226));
  EXPECT_EQ(Button("Command2")->geometry(), QRect(360, 8, 97, 25));
  EXPECT_EQ(Button("Command3")->geometry(), QRect(312, 272, 145, 25));
  EXPECT_EQ(Button("kovabutton2")->geometry(), QRect(160, 272, 145, 25));
  EXPECT_EQ(Text1()->font().weight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(List1()->font().pointSizeF(), 9.0);
  EXPECT_EQ(List1()->palette().color(QPalette::Base), QColor(255, 255, 255));

  EXPECT_EQ(Text1()->text(), "www.situsanda.com");
  EXPECT_EQ(QApplication::focusWidget(), Text1());
  EXPECT_EQ(Text1()->nextInFocusChain(), List1());
  EXPECT_EQ(Shown(), Defaults());
  EXPECT_TRUE(messages_.messages().empty());
}

// Typed keys, mouse clicks on the buttons and on a row reach the presenter;
// its list, text and message reach the widgets and the message box's seam.
TEST_F(TarvikWindow, EventsReachThePresenterAndItsAnswersTheScreen) {
  Open();
  Text1()->clear();
  // Key events carrying their text, so that letters beyond ASCII type too.
  for (const QChar ch : QString::fromUtf8("www.b\u00fccher.de")) {
    QTest::sendKeyEvent(QTest::Click, Text1(), Qt::Key_unknown, QString(ch), {});
  }
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  ASSERT_TRUE(Written());
  EXPECT_EQ(Shown().back(), "www.b\u00fccher.de");  // as typed, the file holding its ASCII form
  EXPECT_NE(ReadHosts().find("127.0.0.1       www.xn--bcher-kva.de\n"), std::string::npos);

  const QRect third = List1()->visualItemRect(List1()->item(2));
  QTest::mouseClick(List1()->viewport(), Qt::LeftButton, {}, third.center());
  QTest::mouseClick(Button("Command3"), Qt::LeftButton);
  ASSERT_TRUE(Written());
  EXPECT_EQ(Shown().size(), kDefaultNames.size());
  EXPECT_TRUE(List1()->selectedItems().isEmpty());

  QTest::mouseClick(Button("kovabutton2"), Qt::LeftButton);
  EXPECT_EQ(Text1()->text(), "");
  EXPECT_TRUE(messages_.messages().empty());

  QTest::mouseClick(Button("Command3"), Qt::LeftButton);
  EXPECT_EQ(messages_.messages(), (std::vector<MessageText>{{"Silahkan Pilih Web yang Akan Di Hapus",
                                                             "Ostrel Utilities", MessageBoxIcon::kCritical}}));
  EXPECT_EQ(messages_.parents(), (std::vector<QWidget*>{&view_->widget()}));
}

// Enter typed into the text box reaches the presenter, which adds the name.
TEST_F(TarvikWindow, EnterInTheTextBoxAddsTheName) {
  Open();
  Text1()->setText("keys.example");
  QTest::keyClick(Text1(), Qt::Key_Return);
  ASSERT_TRUE(Written());
  EXPECT_EQ(Shown().back(), "keys.example");
  EXPECT_NE(ReadHosts().find("127.0.0.1       keys.example\n"), std::string::npos);
  EXPECT_TRUE(messages_.messages().empty());
}

// While a write waits (for the password, here for the gate) on its own
// thread, the window repaints, runs its timers and answers; the buttons that
// change the list are disabled and Enter adds nothing. Let go, the write
// reaches the list and the buttons come back.
TEST_F(TarvikWindow, TheWindowAnswersWhileAWriteWaits) {
  Open();
  const QImage enabled_face = Button("Command3")->grab().toImage();
  gate_.Shut();
  Text1()->setText("held.example");
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return gate_.entered() == 2; }));
  EXPECT_NE(Button("Command3")->grab().toImage(), enabled_face);
  EXPECT_FALSE(Button("Command2")->isEnabled());
  EXPECT_FALSE(Button("Command3")->isEnabled());
  EXPECT_TRUE(Text1()->isEnabled());

  PaintCounter paints(view_->widget());
  bool timer_ran = false;
  QTimer::singleShot(0, [&timer_ran] { timer_ran = true; });
  view_->widget().update();
  EXPECT_TRUE(QTest::qWaitFor([&] { return timer_ran && paints.count() > 0; }));
  QTest::mouseClick(Button("kovabutton2"), Qt::LeftButton);
  EXPECT_EQ(Text1()->text(), "");
  Text1()->setText("second.example");
  QTest::keyClick(Text1(), Qt::Key_Return);
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  EXPECT_EQ(Shown(), Defaults());

  gate_.Open();
  ASSERT_TRUE(Written());
  auto expected = Defaults();
  expected.push_back("held.example");
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(ReadHosts().find("second.example"), std::string::npos);
  EXPECT_EQ(gate_.entered(), 2);
  EXPECT_TRUE(messages_.messages().empty());
}

// A close asked for while a write waits waits for it: the window stays up,
// then closes once the write has ended, its name in the file.
TEST_F(TarvikWindow, ClosingWaitsForTheWriteInFlight) {
  Open();
  gate_.Shut();
  Text1()->setText("last.example");
  QTest::keyClick(Text1(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([this] { return gate_.entered() == 2; }));
  EXPECT_FALSE(view_->widget().close());
  EXPECT_TRUE(view_->widget().isVisible());

  gate_.Open();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !view_->widget().isVisible(); }));
  EXPECT_NE(ReadHosts().find("127.0.0.1       last.example\n"), std::string::npos);
}

TEST_F(TarvikWindow, AFailureAtStartIsShownOverTheShownWindow) {
  QFile::remove(QString::fromStdString(hosts_));
  ASSERT_TRUE(QDir(QString::fromStdString(hosts_)).mkpath("."));
  std::vector<bool> parent_shown;
  forms::SetMessageHandler(
      [&](QWidget* parent, const MessageText&) { parent_shown.push_back(parent != nullptr && parent->isVisible()); });
  forms::Loaded<forms::WidgetFormView> loaded =
      forms::WidgetFormView::Load(TarvikLayouts(), "Form1", nullptr, Form1::kControls);
  ASSERT_EQ(loaded.error, "");
  Form1 window(*loaded.view, hosts_, site_filter::FileHostsWriter(hosts_));
  window.Open();
  EXPECT_TRUE(parent_shown.empty());  // the load waits for the window to be up
  ASSERT_TRUE(QTest::qWaitFor([&] { return parent_shown.size() == 1; }));
  EXPECT_TRUE(parent_shown.front());
  forms::SetMessageHandler({});
}

}  // namespace
}  // namespace site_filter
