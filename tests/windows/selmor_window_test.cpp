// selmor's Qt windows on temporary folders, driven with real input through the
// real dialogs: each is built as its layout says, its events reach the
// presenters, and what they tell reaches the screen. What the handlers decide
// is tested on the presenters (tests/folder_lock/frm_main_test.cpp).
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "folder_lock/frm_main.h"
#include "folder_lock/frm_password.h"
#include "folder_lock/frm_unlock.h"
#include "folder_lock/qt/selmor_layouts.h"
#include "folder_lock/real_file_system.h"
#include "forms/qt/widget_form_view.h"
#include "support/window_seams.h"

namespace folder_lock {
namespace {

using forms::MessageText;
using platform::MessageBoxIcon;
using test_support::DialogScripts;
using test_support::FolderAnswers;
using test_support::MessageRecorder;

// Builds the message the window is expected to send: the given text and icon under the caption
// Selmor.
MessageText Selmor(const std::string& text, MessageBoxIcon icon) { return {text, "Selmor", icon}; }

// Every name in the folder, hidden ones included.
QStringList Names(const QString& folder) {
  // NoDotAndDotDot keeps . and .. out, so an emptied folder gives an empty list, and sorting by
  // name lets the tests compare against a fixed order.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Searches all descendants by object name and returns null when no child of that name and type
// exists, so callers that dereference the result at once rely on the layout having that control.
template <typename Widget = QWidget>
Widget* Find(QWidget& window, const char* key) {
  return window.findChild<Widget*>(QString::fromLatin1(key));
}

// Clears the box, then sends one key click per character, carrying the character as its text under
// Key_unknown, so any character types; the box's echo mode applies to each, which is what lets the
// tests see plus signs.
void Type(QLineEdit* box, const QString& text) {
  box->clear();
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), {});
}

// Members are built before SetUp, so messages_ records every message of the test. They are
// destroyed in reverse order, so window_ goes before view_ and files_, which it holds by
// reference.
class SelmorWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = dir_.filePath("My Folder");
    // The folder name contains a space, so the paths the window handles and reports carry one too.
    ASSERT_TRUE(QDir().mkpath(folder_));
    forms::Loaded<forms::WidgetFormView> loaded =
        forms::WidgetFormView::Load(SelmorLayouts(), "frmMain", nullptr, frmMain::kControls);
    ASSERT_EQ(loaded.error, "");
    view_ = std::move(loaded.view);
    window_ = std::make_unique<frmMain>(*view_, files_);
    window_->Open();
    // The tests check focus and send keys, and both depend on the window being active, so SetUp
    // waits until Qt reports it so.
    QApplication::setActiveWindow(&view_->widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view_->widget()));
  }

  // A dialog of the main window, built and shown as the presenter would, its
  // presenter attached.
  template <typename Dialog>
  std::unique_ptr<forms::FormView> ShowDialog(const char* layout, std::unique_ptr<Dialog>& presenter) {
    // The dialog is built and shown here rather than run modally, so the test keeps control and
    // can inspect and drive it.
    forms::LoadedForm loaded = view_->LoadDialog(layout, Dialog::kControls);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_EQ(loaded.error, "");
    // The presenter is attached before the dialog is shown, so its handlers are in place before
    // any event arrives.
    presenter = std::make_unique<Dialog>(*window_, *loaded.view);
    auto& dialog = static_cast<forms::WidgetFormView&>(*loaded.view).widget();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    return std::move(loaded.view);
  }

  QTemporaryDir dir_;
  QString folder_;
  RealFileSystem files_;
  MessageRecorder messages_;
  std::unique_ptr<forms::WidgetFormView> view_;
  std::unique_ptr<frmMain> window_;
};

TEST_F(SelmorWindow, MainWindowOpensAsItsLayoutSays) {
  QWidget& window = view_->widget();
  EXPECT_EQ(window.windowTitle(), "Ostrel Selmor");
  EXPECT_EQ(window.size(), QSize(299, 74));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(255, 255, 192));
  EXPECT_EQ(window.windowIcon().availableSizes(), (QList<QSize>{{24, 24}, {32, 32}, {48, 48}}));
  const QRect screen = window.screen()->availableGeometry();
  // Centred on the available screen area: on a 1920 by 1040 area at the origin, x is (1920 - 299)
  // / 2 = 810 and y is (1040 - 74) / 2 = 483.
  EXPECT_EQ(window.pos(), QPoint(screen.x() + (screen.width() - 299) / 2, screen.y() + (screen.height() - 74) / 2));

  // The hidden box later holds the chosen folder, which the lock test reads back.
  EXPECT_FALSE(Find(window, "txtFolder")->isVisible());
  EXPECT_EQ(Find(window, "cmdUnlock")->geometry(), QRect(152, 16, 137, 41));
  EXPECT_EQ(Find(window, "cmdLock")->geometry(), QRect(8, 16, 137, 41));
  EXPECT_EQ(QApplication::focusWidget(), Find(window, "cmdUnlock"));
}

TEST_F(SelmorWindow, PasswordDialogOpensOverItsOwnerAsItsLayoutSaysAndMasksWithPlus) {
  view_->widget().move(40, 30);  // away from the centre, where the dialog would open on its own
  // Setting lckAc to 1 beforehand shows that building the password presenter sets it to 0.
  window_->lckAc = 1;
  std::unique_ptr<frmPassword> presenter;
  const std::unique_ptr<forms::FormView> shown = ShowDialog("frmPassword", presenter);
  EXPECT_EQ(window_->lckAc, 0);
  QWidget& dialog = static_cast<forms::WidgetFormView&>(*shown).widget();
  auto* txtpwd = Find<QLineEdit>(dialog, "txtpwd");
  auto* txtRePwd = Find<QLineEdit>(dialog, "txtRePwd");
  auto* check = Find<QCheckBox>(dialog, "Check1");

  EXPECT_EQ(dialog.windowTitle(), "Password");
  EXPECT_EQ(dialog.size(), QSize(315, 103));
  const QRect owner = view_->widget().frameGeometry();
  // Centred on the owner's frame, not the screen: for a 299 by 100 frame at (40, 30), x is 40 +
  // (299 - 315) / 2 = 32 and y is 30 + (100 - 103) / 2 = 29, because C++ integer division
  // truncates -3 / 2 to -1.
  EXPECT_EQ(dialog.pos(), QPoint(owner.x() + (owner.width() - 315) / 2, owner.y() + (owner.height() - 103) / 2));
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 255, 255));
  // No close button, and a plain dialog window type.
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_EQ(txtpwd->geometry(), QRect(104, 9, 191, 23));
  EXPECT_EQ(txtRePwd->geometry(), QRect(104, 35, 191, 23));
  EXPECT_EQ(check->geometry(), QRect(8, 72, 105, 21));
  EXPECT_EQ(Find(dialog, "cmdOK")->geometry(), QRect(128, 72, 81, 25));
  EXPECT_EQ(Find(dialog, "cmdCancel")->geometry(), QRect(216, 72, 81, 25));
  EXPECT_FALSE(check->isChecked());
  // the check box stands on its stored white, as the labels do
  const QImage picture = check->grab().toImage();
  // The pixel sampled at the right edge in row 1 lies past the text, so it shows the check box's
  // own background.
  EXPECT_EQ(picture.pixelColor(picture.width() - 1, 1), QColor(255, 255, 255));
  EXPECT_EQ(QApplication::focusWidget(), txtpwd);
  // The labels and the check box show their whole text in the window's font.
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  // A size hint no wider than the widget means the text is not clipped; only the first and last
  // labels that findChildren returns are checked.
  for (QWidget* text : std::vector<QWidget*>{check, labels.front(), labels.back()}) {
    EXPECT_LE(text->sizeHint().width(), text->width()) << text->objectName().toStdString();
  }

  Type(txtpwd, "ab c");
  Type(txtRePwd, "xyz");
  // Four characters, the space included, give four plus signs; the first click on the check box
  // shows the plain text and the second masks it again.
  EXPECT_EQ(txtpwd->displayText(), "++++");
  EXPECT_EQ(txtRePwd->displayText(), "+++");
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_EQ(txtpwd->displayText(), "ab c");
  EXPECT_EQ(txtRePwd->displayText(), "xyz");
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_EQ(txtpwd->displayText(), "++++");

  // Alt with a letter moves the focus: Alt+C to the confirmation box and Alt+P back to the first
  // box.
  QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), txtRePwd);
  QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), txtpwd);
}

TEST_F(SelmorWindow, UnlockDialogOpensAsItsLayoutSays) {
  std::unique_ptr<frmUnlock> presenter;
  const std::unique_ptr<forms::FormView> shown = ShowDialog("frmUnlock", presenter);
  QWidget& dialog = static_cast<forms::WidgetFormView&>(*shown).widget();
  auto* password = Find<QLineEdit>(dialog, "txtPassword");
  EXPECT_EQ(dialog.windowTitle(), "Unlock");
  EXPECT_EQ(dialog.size(), QSize(285, 103));
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(password->geometry(), QRect(72, 34, 187, 23));
  EXPECT_EQ(Find(dialog, "cmdOK")->geometry(), QRect(88, 64, 81, 25));
  EXPECT_EQ(Find(dialog, "cmdCancel")->geometry(), QRect(176, 64, 81, 25));
  auto* heading = Find<QLabel>(dialog, "Label1");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text(), "Unlock Password");
  EXPECT_DOUBLE_EQ(heading->font().pointSizeF(), 13.5);
  EXPECT_EQ(QApplication::focusWidget(), password);
  Type(password, "secret");
  // Six characters give six plus signs.
  EXPECT_EQ(password->displayText(), "++++++");
  // Focus is moved to the button first, so Alt+P is seen to move it rather than leave it where it
  // already was.
  Find(dialog, "cmdOK")->setFocus();
  QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), password);
}

// The buttons, the chooser, the real dialogs and their buttons carry a lock
// and an unlock through the presenters to the folder and back to the screen.
TEST_F(SelmorWindow, LockAndUnlockThroughTheRealDialogs) {
  // Returns a dialog script. twice selects the password dialog, which has two boxes, over the
  // unlock dialog's single box. The password is captured by value, so the script outlives the call
  // that made it.
  auto press_ok = [](const QString& password, bool twice) {
    return [=](QDialog& dialog) {
      Type(Find<QLineEdit>(dialog, twice ? "txtpwd" : "txtPassword"), password);
      if (twice) Type(Find<QLineEdit>(dialog, "txtRePwd"), password);
      QTest::mouseClick(Find(dialog, "cmdOK"), Qt::LeftButton);
    };
  };
  {
    // Each block's helpers are destroyed at its closing brace, which clears their seams before the
    // next block installs its own.
    FolderAnswers answers({folder_});
    DialogScripts dialogs({press_ok("pass word", true)});
    QTest::mouseClick(Find(view_->widget(), "cmdLock"), Qt::LeftButton);
    EXPECT_EQ(answers.titles(), (std::vector<QString>{"Lock the Folder"}));
    EXPECT_EQ(dialogs.shown(), (std::vector<QString>{"Password"}));
    // Zero means the script's click on OK closed the dialog itself.
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  EXPECT_EQ(Find<QLineEdit>(view_->widget(), "txtFolder")->text(), folder_);
  // Names includes hidden and system files, so this is every file the lock left in the folder.
  EXPECT_EQ(Names(folder_), (QStringList{"Desktop.ini", "kclck.ini"}));
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({press_ok("pass word", false)});
    QTest::mouseClick(Find(view_->widget(), "cmdUnlock"), Qt::LeftButton);
    EXPECT_EQ(dialogs.shown(), (std::vector<QString>{"Unlock"}));
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  // The unlock removes both files and leaves the folder empty.
  EXPECT_TRUE(Names(folder_).isEmpty());
  const std::string path = folder_.toStdString();
  EXPECT_EQ(messages_.messages(),
            (std::vector<MessageText>{Selmor(path + " has been locked.", MessageBoxIcon::kInformation),
                                      Selmor(path + " has been unlocked.", MessageBoxIcon::kInformation)}));
  // Both messages are shown over the main window.
  EXPECT_EQ(messages_.parents(), (std::vector<QWidget*>{&view_->widget(), &view_->widget()}));
}

// The dialog reports Enter and Escape with the control that has the focus
// and does nothing of its own with them; a focused button keeps Enter as its
// own press.
TEST_F(SelmorWindow, TheDialogReportsEnterAndEscapeWithTheFocusedControl) {
  // No presenter is attached here, so the handlers registered below see the dialog's own reports
  // unaltered.
  forms::LoadedForm loaded = view_->LoadDialog("frmPassword", frmPassword::kControls);
  ASSERT_EQ(loaded.error, "");
  auto& view = static_cast<forms::WidgetFormView&>(*loaded.view);
  std::vector<std::pair<forms::WindowKey, std::string>> keys;
  view.OnKey([&](forms::WindowKey key, const std::string& focus) { keys.emplace_back(key, focus); });
  int ok_clicks = 0;
  view.OnClick("cmdOK", [&] { ++ok_clicks; });
  QWidget& dialog = view.widget();
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

  auto* txtRePwd = Find<QLineEdit>(dialog, "txtRePwd");
  txtRePwd->setFocus();
  // Enter in a line edit is reported, together with the name of the focused box.
  QTest::keyClick(txtRePwd, Qt::Key_Return);
  QTest::keyClick(txtRePwd, Qt::Key_Escape);
  QWidget* ok = Find(dialog, "cmdOK");
  ok->setFocus();
  // Enter on a focused button counts as its click and is not reported, which is why only three key
  // reports are expected and ok_clicks is 1.
  QTest::keyClick(ok, Qt::Key_Return);
  QTest::keyClick(ok, Qt::Key_Escape);
  EXPECT_EQ(keys, (std::vector<std::pair<forms::WindowKey, std::string>>{{forms::WindowKey::kEnter, "txtRePwd"},
                                                                         {forms::WindowKey::kEscape, "txtRePwd"},
                                                                         {forms::WindowKey::kEscape, "cmdOK"}}));
  EXPECT_EQ(ok_clicks, 1);
  // Neither key closed the dialog.
  EXPECT_TRUE(dialog.isVisible());
}

// Enter in a password box locks and unlocks through the real dialogs.
TEST_F(SelmorWindow, EnterInThePasswordBoxesLocksAndUnlocks) {
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({[](QDialog& dialog) {
      Type(Find<QLineEdit>(dialog, "txtpwd"), "pass word");
      auto* again = Find<QLineEdit>(dialog, "txtRePwd");
      Type(again, "pass word");
      // Return in the confirmation box stands in for the click on OK.
      QTest::keyClick(again, Qt::Key_Return);
    }});
    QTest::mouseClick(Find(view_->widget(), "cmdLock"), Qt::LeftButton);
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  EXPECT_EQ(Names(folder_), (QStringList{"Desktop.ini", "kclck.ini"}));
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({[](QDialog& dialog) {
      auto* password = Find<QLineEdit>(dialog, "txtPassword");
      Type(password, "pass word");
      // The keypad's Enter key is a different key from Return and is accepted as well.
      QTest::keyClick(password, Qt::Key_Enter, Qt::KeypadModifier);
    }});
    QTest::mouseClick(Find(view_->widget(), "cmdUnlock"), Qt::LeftButton);
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  EXPECT_TRUE(Names(folder_).isEmpty());
  EXPECT_EQ(window_->lckAc, 1);
}

// Qt's text of a name that is not valid UTF-8 holds U+FFFD instead of its
// bytes and names no folder: refused before any password is asked. Here, that
// the window hands the rules Qt's reading of names; the cases are the rules'
// (tests/folder_lock/folder_choice_test.cpp).
TEST_F(SelmorWindow, AFolderNameThatIsNotUtf8IsRefusedAtOnce) {
  // The trailing lead byte, with no continuation bytes after it, makes the name invalid UTF-8.
  const QByteArray bytes = QFile::encodeName(dir_.path()) + "/caf\xE9";
  // POSIX mkdir takes the raw bytes, which a QString path could not express.
  ASSERT_EQ(::mkdir(bytes.constData(), 0755), 0);
  const QString chosen = QFile::decodeName(bytes);
  // Re-encoding the decoded name does not give back the bytes, which is the precondition for this
  // test.
  ASSERT_NE(QFile::encodeName(chosen), bytes);
  const MessageText refused = Selmor(
      "The name of this folder is not valid UTF-8 text, so it cannot be locked or "
      "unlocked under the name the folder chooser gives [" +
          chosen.toStdString() + "].\nRename the folder, then choose it again.",
      MessageBoxIcon::kCritical);
  // With no scripts queued, any dialog shown would be recorded; the check below requires that none
  // was.
  for (const char* button : {"cmdLock", "cmdUnlock"}) {
    FolderAnswers answers({chosen});
    DialogScripts dialogs({});
    QTest::mouseClick(Find(view_->widget(), button), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty());
  }
  // One identical refusal for each button.
  EXPECT_EQ(messages_.messages(), (std::vector<MessageText>{refused, refused}));
}

// A dialog is refused when its layout is missing or lacks a control its
// presenter acts on, naming what is wrong.
TEST_F(SelmorWindow, ADialogThatCannotBeBuiltIsRefusedWithItsReason) {
  // rfind from position 0 is a starts-with test: the error must begin with the layout's resource
  // path followed by a colon.
  EXPECT_EQ(view_->LoadDialog("frmNowhere", frmUnlock::kControls).error.rfind(":/selmor/layouts/frmNowhere.json: ", 0),
            0u);
  // The unlock layout has no check box Check1, so requiring one makes the load fail.
  const forms::RequiredControl more[] = {{"cmdOK", forms::ControlKind::kKovaButton},
                                         {"Check1", forms::ControlKind::kCheckBox}};
  const forms::LoadedForm lacking = view_->LoadDialog("frmUnlock", more);
  EXPECT_EQ(lacking.view, nullptr);
  EXPECT_EQ(lacking.error, "frmUnlock: the layout has no check box Check1");
}

}  // namespace
}  // namespace folder_lock
