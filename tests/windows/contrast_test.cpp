// Every text of both programs read off the rendered windows, under a light and a dark
// desktop palette: the text's strongest pixel against the color most of its box shows.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

#include "folder_lock/frm_main.h"
#include "folder_lock/frm_password.h"
#include "folder_lock/frm_unlock.h"
#include "folder_lock/qt/selmor_layouts.h"
#include "folder_lock/real_file_system.h"
#include "forms/qt/message_box.h"
#include "forms/qt/widget_form_view.h"
#include "platform/color_contrast.h"
#include "site_filter/form1.h"
#include "site_filter/qt/tarvik_layouts.h"
#include "styled_button/qt/kova_button_widget.h"
#include "tests/support/picture_contrast.h"
#include "site_filter/list_editor.h"

namespace {

QPalette Light() {
  // QPalette built from one color derives every role from it as the button color; the roles set
  // below then override the base and the text colors.
  QPalette p(QColor(0xF6, 0xF5, 0xF4));
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, QColor(0x2E, 0x34, 0x36));
  p.setColor(QPalette::WindowText, QColor(0x2E, 0x34, 0x36));
  p.setColor(QPalette::ButtonText, QColor(0x2E, 0x34, 0x36));
  return p;
}

// A dark desktop as the common dark themes have it.
QPalette Dark() {
  QPalette p(QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
  p.setColor(QPalette::AlternateBase, QColor(0x32, 0x32, 0x32));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
    p.setColor(role, QColor(0xEE, 0xEE, 0xEC));
  }
  // Only the disabled group's button text differs from the enabled text color.
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x91, 0x91, 0x90));
  p.setColor(QPalette::ToolTipBase, QColor(0x1E, 0x1E, 0x1E));
  p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
  p.setColor(QPalette::HighlightedText, Qt::white);
  return p;
}

// Where in each kind of control its text stands, in the control's coordinates.
std::optional<QRect> TextBox(QWidget& w) {
  if (auto* label = qobject_cast<QLabel*>(&w)) {
    // A label with no text has nothing to measure, so it is skipped.
    if (label->text().isEmpty()) return std::nullopt;
    return label->contentsRect();
  }
  if (auto* check = qobject_cast<QCheckBox*>(&w)) {
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    // The style reports the area beside the indicator where the caption is drawn.
    return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
  }
  // Four pixels are trimmed on each side to keep the edit's frame out of the box.
  if (auto* edit = qobject_cast<QLineEdit*>(&w)) return edit->rect().adjusted(4, 4, -4, -4);
  if (auto* list = qobject_cast<QListWidget*>(&w)) {
    // Only the first item is measured; an empty list has none and is skipped.
    if (list->count() == 0) return std::nullopt;
    const QRect item = list->visualItemRect(list->item(0));
    // The item rectangle is in viewport coordinates and is mapped into the list's own; four pixels
    // come off its right edge.
    return QRect(list->viewport()->mapTo(list, item.topLeft()), item.size()).adjusted(0, 0, -4, 0);
  }
  // the caption, inside the face's frames and the focus rectangle
  if (qobject_cast<styled_button::KovaButtonWidget*>(&w)) return w.rect().adjusted(5, 5, -5, -5);
  // Any other kind of widget is taken as having no text to measure.
  return std::nullopt;
}

// The desktops the programs are tried on: a light and a dark palette, and the dark
// widget style a dark desktop may set (QT_STYLE_OVERRIDE=Adwaita-Dark) with its own palette.
enum class Desktop { kLight, kDark, kDarkStyle };

// Each instance sets the palette, or the style and its palette, for one desktop before the test
// and puts the application's own back afterwards.
class Contrast : public ::testing::TestWithParam<Desktop> {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    saved_style_ = QApplication::style()->name();
    switch (GetParam()) {
      case Desktop::kLight: QApplication::setPalette(Light()); break;
      case Desktop::kDark: QApplication::setPalette(Dark()); break;
      case Desktop::kDarkStyle: {
        QStyle* style = QStyleFactory::create(QStringLiteral("Adwaita-Dark"));
        // When the skip happens in SetUp the test body does not run, and TearDown still restores
        // the saved palette.
        if (style == nullptr) GTEST_SKIP() << "the Adwaita-Dark style is not installed (adwaita-qt6)";
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
        break;
      }
    }
  }
  void TearDown() override {
    // The style is restored by name, and only when it was changed, so light and dark runs keep the
    // original style object.
    if (QApplication::style()->name() != saved_style_) QApplication::setStyle(saved_style_);
    QApplication::setPalette(saved_);
  }

  static const char* DesktopName() {
    switch (GetParam()) {
      case Desktop::kLight: return " on the light palette";
      case Desktop::kDark: return " on the dark palette";
      case Desktop::kDarkStyle: return " in the dark style";
    }
    return "";
  }

  void Show(QWidget& window) {
    window.show();
    // The window is made active so that it is drawn with the active color group, as a focused
    // window would be.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Every visible text in the window, each button also hot and held down.
  void ExpectReadable(QWidget& window, const std::string& name) {
    // findChildren reaches nested widgets too; hidden ones are not measured because they are never
    // on screen.
    for (QWidget* w : window.findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && edit->text().isEmpty()) {
        // An empty edit would leave no text to measure, so it gets sample text first.
        edit->setText(QStringLiteral("Sample 12"));
      }
      const std::optional<QRect> box = TextBox(*w);
      if (!box) continue;
      const std::string what = name + "/" + w->objectName().toStdString();
      ExpectReadableNow(*w, *box, what);
      if (auto* list = qobject_cast<QListWidget*>(w)) {
        // Selecting row 0 draws the measured first item in the highlight colors; the selection is
        // then cleared so later checks see the list as it was.
        list->setCurrentRow(0);
        ExpectReadableNow(*w, *box, what + " (selected)");
        list->setCurrentRow(-1);
      }
      // Only the styled buttons are also checked while hovered and while pressed.
      if (!qobject_cast<styled_button::KovaButtonWidget*>(w)) continue;
      const QPoint centre = w->rect().center();
      QTest::mouseMove(w, centre);
      ExpectReadableNow(*w, *box, what + " (hot)");
      QTest::mousePress(w, Qt::LeftButton, {}, centre);
      ExpectReadableNow(*w, *box, what + " (down)");
      // released away from the button, so that nothing is clicked
      QTest::mouseMove(w, QPoint(-40, -40));
      QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-40, -40));
    }
  }

  void ExpectReadableNow(QWidget& w, const QRect& box, const std::string& what) {
    // the window's picture, so that the text stands over whatever shows behind it
    const QImage picture = w.window()->grab().toImage();
    // The box is moved into window coordinates and clipped to the grabbed picture, so a control
    // reaching past the window edge is measured only where it shows.
    const QRect placed(w.mapTo(w.window(), box.topLeft()), box.size());
    const double contrast = test_support::TextContrast(picture, placed.intersected(picture.rect()));
    EXPECT_GE(contrast, platform::kReadableContrast) << what << DesktopName();
  }

  QPalette saved_;
  QString saved_style_;
  // Holds the hosts file the tarvik test writes; the folder is removed when the fixture is
  // destroyed.
  QTemporaryDir dir_;
};

TEST_P(Contrast, TarvikWindow) {
  const std::string hosts = dir_.filePath("hosts").toStdString();
  forms::Loaded<forms::WidgetFormView> view =
      forms::WidgetFormView::Load(site_filter::TarvikLayouts(), "Form1", nullptr, site_filter::Form1::kControls);
  ASSERT_EQ(view.error, "");
  site_filter::Form1 window(*view.view, hosts, site_filter::FileHostsWriter(hosts));
  window.Load();
  Show(view.view->widget());
  // The list is filled some time after the window is shown, so measuring waits until it holds at
  // least one item.
  ASSERT_TRUE(QTest::qWaitFor([&view] { return view.view->ListCount("List1") > 0; }));
  ExpectReadable(view.view->widget(), "tarvik");
}

// Each dialog as frmMain builds it, with its presenter attached.
template <typename Dialog>
void ShowDialog(folder_lock::frmMain& main, const char* layout,
                const std::function<void(QWidget& dialog, const std::string& name)>& look) {
  forms::LoadedForm loaded = main.view().LoadDialog(layout, Dialog::kControls);
  ASSERT_EQ(loaded.error, "");
  // The presenter stays alive while the dialog is looked at, so the dialog is measured as its
  // presenter set it up.
  Dialog presenter(main, *loaded.view);
  look(static_cast<forms::WidgetFormView&>(*loaded.view).widget(), layout);
}

TEST_P(Contrast, SelmorWindows) {
  folder_lock::RealFileSystem files;
  forms::Loaded<forms::WidgetFormView> view =
      forms::WidgetFormView::Load(folder_lock::SelmorLayouts(), "frmMain", nullptr, folder_lock::frmMain::kControls);
  ASSERT_EQ(view.error, "");
  folder_lock::frmMain main(*view.view, files);
  Show(view.view->widget());
  ExpectReadable(view.view->widget(), "frmMain");
  const auto look = [this](QWidget& dialog, const std::string& name) {
    Show(dialog);
    ExpectReadable(dialog, name);
  };
  ShowDialog<folder_lock::frmPassword>(main, "frmPassword", look);
  ShowDialog<folder_lock::frmUnlock>(main, "frmUnlock", look);
}

TEST_P(Contrast, MessageBoxes) {
  // If no message box is found, contrast stays 0 and the expectation below fails.
  double contrast = 0;
  // ShowMessage blocks in the box's own loop, and this zero-delay timer runs inside that loop
  // while the box is open.
  QTimer::singleShot(0, [&contrast] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    // as the modal box is for the person reading it: the active window
    QApplication::setActiveWindow(box);
    // qt_msgbox_label is the object name Qt gives the label holding the message text.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      const QRect text = label->contentsRect();
      contrast =
          test_support::TextContrast(box->grab().toImage(), QRect(label->mapTo(box, text.topLeft()), text.size()));
    }
    // Accepting the box closes it, which lets ShowMessage return.
    box->accept();
  });
  forms::ShowMessage(nullptr, {"The folder is locked.", "Selmor", platform::MessageBoxIcon::kInformation});
  EXPECT_GE(contrast, platform::kReadableContrast);
}

INSTANTIATE_TEST_SUITE_P(Desktops, Contrast, ::testing::Values(Desktop::kLight, Desktop::kDark, Desktop::kDarkStyle),
                         [](const auto& info) {
                           switch (info.param) {
                             case Desktop::kLight: return "Light";
                             case Desktop::kDark: return "Dark";
                             case Desktop::kDarkStyle: return "DarkStyle";
                           }
                           return "";
                         });

}  // namespace
