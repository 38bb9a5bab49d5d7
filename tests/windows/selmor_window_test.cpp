// selmor's main window and its two dialogs on temporary folders, driven with
// real input through the real dialogs.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "folder_lock/lock_files.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/qt/frm_main.h"
#include "folder_lock/qt/frm_password.h"
#include "folder_lock/qt/frm_unlock.h"
#include "folder_lock/held_folder_files.h"
#include "folder_lock/real_file_system.h"
#include "support/window_seams.h"

namespace folder_lock {
namespace {

using forms::Message;
using platform::MessageBoxIcon;
using test_support::DialogScripts;
using test_support::FolderAnswers;
using test_support::MessageRecorder;

const std::string kDesktopIni = "[.ShellClassInfo]\r\nCLSID={2559a1f2-21d7-11d4-bdaf-00c04f60b9f0}\r\n";

Message Selmor(const QString& text, MessageBoxIcon icon) { return {text, "Selmor", icon}; }

std::string Bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll().toStdString();
}

void Put(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Every name in the folder, hidden ones included.
QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Fails writing the lock file, as a full disk would, and reaches the rest of
// the held folder through its handle.
class LockFileWriteFails final : public FileSystem {
 public:
  explicit LockFileWriteFails(const platform::HeldFolder& folder) : held_(folder) {}
  bool FileExists(const std::string& p) override { return held_.FileExists(p); }
  platform::Result<std::uint32_t> ReadFileAttributes(const std::string& p) override {
    return held_.ReadFileAttributes(p);
  }
  platform::MaybeError WriteFileAttributes(const std::string& p, std::uint32_t a) override {
    return held_.WriteFileAttributes(p, a);
  }
  platform::Result<std::uint32_t> ReadFolderAttributes(const std::string& p) override {
    return held_.ReadFolderAttributes(p);
  }
  platform::MaybeError WriteFolderAttributes(const std::string& p, std::uint32_t a) override {
    return held_.WriteFolderAttributes(p, a);
  }
  platform::MaybeError DeleteFile(const std::string& p) override { return held_.DeleteFile(p); }
  platform::Result<std::string> ReadFile(const std::string& p) override { return held_.ReadFile(p); }
  platform::Result<std::vector<std::string>> NamesInFolder(const std::string& p) override {
    return held_.NamesInFolder(p);
  }
  platform::MaybeError WriteFile(const std::string& p, std::string_view bytes) override {
    if (p.ends_with(kLockFileName)) return platform::SystemError{ENOSPC, "No space left on device"};
    return held_.WriteFile(p, bytes);
  }

 private:
  HeldFolderFiles held_;
};

void Type(QLineEdit* box, const QString& text) {
  box->clear();
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), {});
}

// Scripts for the dialogs.
DialogScripts::Script Lock(const QString& password, const QString& confirmation) {
  return [=](QDialog& dialog) {
    auto& form = dynamic_cast<frmPassword&>(dialog);
    Type(form.txtpwd(), password);
    Type(form.txtRePwd(), confirmation);
    QTest::mouseClick(form.cmdOK(), Qt::LeftButton);
  };
}

DialogScripts::Script Unlock(const QString& password) {
  return [=](QDialog& dialog) {
    auto& form = dynamic_cast<frmUnlock&>(dialog);
    Type(form.txtPassword(), password);
    QTest::mouseClick(form.cmdOK(), Qt::LeftButton);
  };
}

class SelmorWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = dir_.filePath("My Folder");
    ASSERT_TRUE(QDir().mkpath(folder_));
    Put(folder_ + "/notes.txt", "keep me");
  }

  std::unique_ptr<frmMain> Open(FilesOfFolder files_of = FilesThroughHandle()) {
    auto window = std::make_unique<frmMain>(std::move(files_of));
    EXPECT_EQ(window->LoadError(), "");
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }

  std::uint32_t FolderAttributes() {
    platform::Result<std::uint32_t> attributes = RealFileSystem().ReadFolderAttributes(folder_.toStdString());
    return attributes.ok() ? attributes.value() : 0xFFFF;
  }

  QTemporaryDir dir_;
  QString folder_;
  MessageRecorder messages_;
};

TEST_F(SelmorWindow, MainWindowOpensAsItsLayoutSays) {
  auto window = Open();
  EXPECT_EQ(window->windowTitle(), "Ostrel Selmor");
  EXPECT_EQ(window->size(), QSize(299, 74));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 255, 192));
  EXPECT_EQ(window->windowIcon().availableSizes(), (QList<QSize>{{24, 24}, {32, 32}, {48, 48}}));
  QRect centred(QPoint(0, 0), window->size());
  centred.moveCenter(window->screen()->availableGeometry().center());
  EXPECT_EQ(window->pos(), centred.topLeft());

  EXPECT_FALSE(window->txtFolder()->isVisible());
  EXPECT_EQ(window->cmdUnlock()->geometry(), QRect(152, 16, 137, 41));
  EXPECT_EQ(window->cmdLock()->geometry(), QRect(8, 16, 137, 41));
  EXPECT_EQ(QApplication::focusWidget(), window->cmdUnlock());
}

TEST_F(SelmorWindow, PasswordDialogOpensAsItsLayoutSaysAndMasksWithPlus) {
  auto window = Open();
  window->lckAc = 1;
  frmPassword dialog(*window);
  ASSERT_EQ(dialog.LoadError(), "");
  EXPECT_EQ(window->lckAc, 0);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

  EXPECT_EQ(dialog.windowTitle(), "Password");
  EXPECT_EQ(dialog.size(), QSize(315, 103));
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 255, 255));
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_EQ(dialog.txtpwd()->geometry(), QRect(104, 9, 191, 23));
  EXPECT_EQ(dialog.txtRePwd()->geometry(), QRect(104, 35, 191, 23));
  EXPECT_EQ(dialog.Check1()->geometry(), QRect(8, 72, 105, 21));
  EXPECT_EQ(dialog.cmdOK()->geometry(), QRect(128, 72, 81, 25));
  EXPECT_EQ(dialog.cmdCancel()->geometry(), QRect(216, 72, 81, 25));
  EXPECT_FALSE(dialog.Check1()->isChecked());
  // the check box stands on its stored white, as the labels do
  const QImage check = dialog.Check1()->grab().toImage();
  EXPECT_EQ(check.pixelColor(check.width() - 1, 1), QColor(255, 255, 255));
  EXPECT_EQ(QApplication::focusWidget(), dialog.txtpwd());
  // The labels and the check box show their whole text in the window's font.
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  for (QWidget* text : std::vector<QWidget*>{dialog.Check1(), labels.front(), labels.back()}) {
    EXPECT_LE(text->sizeHint().width(), text->width()) << text->objectName().toStdString();
  }

  Type(dialog.txtpwd(), "ab c");
  Type(dialog.txtRePwd(), "xyz");
  EXPECT_EQ(dialog.txtpwd()->displayText(), "++++");
  EXPECT_EQ(dialog.txtRePwd()->displayText(), "+++");
  QTest::mouseClick(dialog.Check1(), Qt::LeftButton);
  EXPECT_EQ(dialog.txtpwd()->displayText(), "ab c");
  EXPECT_EQ(dialog.txtRePwd()->displayText(), "xyz");
  QTest::mouseClick(dialog.Check1(), Qt::LeftButton);
  EXPECT_EQ(dialog.txtpwd()->displayText(), "++++");

  QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.txtRePwd());
  QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.txtpwd());
}

TEST_F(SelmorWindow, UnlockDialogOpensAsItsLayoutSays) {
  auto window = Open();
  frmUnlock dialog(*window);
  ASSERT_EQ(dialog.LoadError(), "");
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  EXPECT_EQ(dialog.windowTitle(), "Unlock");
  EXPECT_EQ(dialog.size(), QSize(285, 103));
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dialog.txtPassword()->geometry(), QRect(72, 34, 187, 23));
  EXPECT_EQ(dialog.cmdOK()->geometry(), QRect(88, 64, 81, 25));
  EXPECT_EQ(dialog.cmdCancel()->geometry(), QRect(176, 64, 81, 25));
  auto* heading = dialog.findChild<QLabel*>("Label1");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text(), "Unlock Password");
  EXPECT_DOUBLE_EQ(heading->font().pointSizeF(), 13.5);
  EXPECT_EQ(QApplication::focusWidget(), dialog.txtPassword());
  Type(dialog.txtPassword(), "secret");
  EXPECT_EQ(dialog.txtPassword()->displayText(), "++++++");
  dialog.cmdOK()->setFocus();
  QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.txtPassword());
}

// Which folders are refused is the rules' (tests/folder_lock/folder_choice_test.cpp);
// here, that each button asks the chooser, tells a refusal and opens no dialog.
TEST_F(SelmorWindow, ARefusedFolderIsToldAndOpensNoDialog) {
  const QString plain = dir_.filePath("plain");
  ASSERT_TRUE(QDir().mkpath(plain));
  Put(plain + "/Desktop.ini", kDesktopIni);
  const struct {
    bool lock;
    QString chosen;
    std::vector<Message> expected;
  } cases[] = {
      {true, QString(), {}},
      {false, QString(), {}},
      {true, "/ab", {Selmor("Cannot lock this folder [/ab]", MessageBoxIcon::kCritical)}},
      {false,
       plain,
       {Selmor("The folder does not locked. Select other folder which locked by this program..",
               MessageBoxIcon::kInformation)}},
  };
  auto window = Open();
  for (const auto& c : cases) {
    MessageRecorder messages;
    FolderAnswers answers({c.chosen});
    DialogScripts dialogs({});
    QTest::mouseClick(c.lock ? window->cmdLock() : window->cmdUnlock(), Qt::LeftButton);
    EXPECT_EQ(answers.titles(), (std::vector<QString>{c.lock ? "Lock the Folder" : "Unlock the Folder"}));
    EXPECT_EQ(messages.messages(), c.expected) << c.chosen.toStdString();
    EXPECT_TRUE(dialogs.shown().empty());
  }
  EXPECT_EQ(Names(folder_), (QStringList{"notes.txt"}));
  EXPECT_EQ(Names(plain), (QStringList{"Desktop.ini"}));
}

TEST_F(SelmorWindow, LockAndUnlockRoundTripWritesAndRemovesTheExactFiles) {
  auto window = Open();
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({Lock("pass word", "pass word")});
    QTest::mouseClick(window->cmdLock(), Qt::LeftButton);
    EXPECT_EQ(dialogs.shown(), (std::vector<QString>{"Password"}));
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  EXPECT_EQ(window->lckAc, 1);
  EXPECT_EQ(window->txtFolder()->text(), folder_);
  EXPECT_EQ(messages_.messages(),
            (std::vector<Message>{Selmor(folder_ + " has been locked.", MessageBoxIcon::kInformation)}));
  EXPECT_EQ(Bytes(folder_ + "/Desktop.ini"), kDesktopIni);
  const std::string lock_file = Bytes(folder_ + "/kclck.ini");
  EXPECT_EQ(lock_file.size(), 2 * 9 + 2u);
  EXPECT_EQ(lock_file, *EncodePassword(kPasswordKey, "pass word") + "\r\n");
  EXPECT_EQ(DecodePassword(kPasswordKey, lock_file.substr(0, 18)), "pass word");
  EXPECT_EQ(FolderAttributes(), 4u);
  EXPECT_EQ(RealFileSystem().ReadFileAttributes((folder_ + "/Desktop.ini").toStdString()).value(), 6u);

  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({Unlock("pass word")});
    QTest::mouseClick(window->cmdUnlock(), Qt::LeftButton);
    EXPECT_EQ(dialogs.shown(), (std::vector<QString>{"Unlock"}));
    EXPECT_EQ(dialogs.left_open(), 0);
  }
  EXPECT_EQ(window->Pwd, lock_file.substr(0, 18));
  EXPECT_EQ(window->lckAc, 1);
  EXPECT_EQ(messages_.messages().back(), Selmor(folder_ + " has been unlocked.", MessageBoxIcon::kInformation));
  EXPECT_EQ(Names(folder_), (QStringList{"notes.txt"}));
  EXPECT_EQ(Bytes(folder_ + "/notes.txt"), "keep me");
  EXPECT_EQ(FolderAttributes(), 0u);
}

// While the password is asked, another user who may rename entries beside
// the folder moves it aside and puts a link to their own folder, or that
// folder itself, in its place: OK is refused and nothing is written there.
TEST_F(SelmorWindow, AFolderSwappedDuringThePasswordDialogIsRefusedAndNothingIsWrittenThere) {
  for (const bool link : {true, false}) {
    const QString other = dir_.filePath(link ? "attacker" : "other");
    ASSERT_TRUE(QDir().mkpath(other));
    Put(other + "/bait.txt", "theirs");
    auto window = Open();
    FolderAnswers answers({folder_});
    DialogScripts dialogs({[&](QDialog& dialog) {
      ASSERT_TRUE(QDir().rename(folder_, folder_ + ".moved"));
      if (link) {
        ASSERT_TRUE(QFile::link(other, folder_));
      } else {
        ASSERT_TRUE(QDir().rename(other, folder_));
      }
      Lock("pass word", "pass word")(dialog);
    }});
    const std::size_t shown = messages_.messages().size();
    QTest::mouseClick(window->cmdLock(), Qt::LeftButton);
    EXPECT_EQ(window->lckAc, 0);
    ASSERT_EQ(messages_.messages().size(), shown + 1);
    EXPECT_EQ(messages_.messages().back(),
              Selmor(folder_ + " is no longer the folder you chose: it was moved, deleted or replaced meanwhile.\n"
                               "Nothing was changed; choose the folder again.",
                     MessageBoxIcon::kWarning));
    EXPECT_EQ(Names(folder_), (QStringList{"bait.txt"}));
    EXPECT_EQ(Names(folder_ + ".moved"), (QStringList{"notes.txt"}));
    // Put back for the next row.
    ASSERT_TRUE(link ? QFile::remove(folder_) : QDir().rename(folder_, other));
    ASSERT_TRUE(QDir().rename(folder_ + ".moved", folder_));
  }
}

// Which passwords are refused is the rules' (tests/folder_lock/password_rules_test.cpp).
TEST_F(SelmorWindow, RefusedPasswordsKeepTheDialogOpenThenCancelEndsSilently) {
  auto window = Open();
  FolderAnswers answers({folder_});
  std::vector<std::vector<Message>> seen;
  std::vector<std::pair<QString, QString>> kept;
  DialogScripts dialogs({[&](QDialog& dialog) {
    auto& form = dynamic_cast<frmPassword&>(dialog);
    const struct {
      QString password, confirmation;
    } tries[] = {
        {"ab de", "ab de"},    // five characters, the space counted
        {"Secret", "secret"},  // confirmation in another letter case
    };
    for (const auto& attempt : tries) {
      MessageRecorder messages;
      Lock(attempt.password, attempt.confirmation)(dialog);
      seen.push_back(messages.messages());
      kept.emplace_back(form.txtpwd()->text(), form.txtRePwd()->text());
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(window->lckAc, 0);
    }
    QTest::mouseClick(form.cmdCancel(), Qt::LeftButton);
  }});
  QTest::mouseClick(window->cmdLock(), Qt::LeftButton);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(
      seen[0],
      (std::vector<Message>{Selmor("Password length 6 character at least, try again..", MessageBoxIcon::kWarning)}));
  EXPECT_EQ(seen[1],
            (std::vector<Message>{Selmor("Confirm password not correct, pz try again...", MessageBoxIcon::kWarning)}));
  EXPECT_EQ(kept[1], (std::pair<QString, QString>{"Secret", "secret"}));
  EXPECT_EQ(dialogs.left_open(), 0);
  EXPECT_EQ(window->lckAc, 0);
  EXPECT_TRUE(messages_.messages().empty());
  EXPECT_EQ(Names(folder_), (QStringList{"notes.txt"}));
  EXPECT_EQ(FolderAttributes(), 0u);
}

TEST_F(SelmorWindow, AWrongPasswordThenCancelLeavesTheFolderLocked) {
  auto window = Open();
  ASSERT_TRUE(
      LockFolder(*std::make_unique<RealFileSystem>(), folder_.toStdString(), kLockDirection, "right one", 6, false)
          .ok());
  const QStringList locked = Names(folder_);
  FolderAnswers answers({folder_});
  std::vector<Message> seen;
  QString kept;
  DialogScripts dialogs({[&](QDialog& dialog) {
    auto& form = dynamic_cast<frmUnlock&>(dialog);
    MessageRecorder messages;
    Unlock("wrong one")(dialog);
    Unlock("Right one")(dialog);
    seen = messages.messages();
    kept = form.txtPassword()->text();
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(form.cmdCancel(), Qt::LeftButton);
  }});
  QTest::mouseClick(window->cmdUnlock(), Qt::LeftButton);
  const Message invalid = Selmor("Invalid password try again.", MessageBoxIcon::kCritical);
  EXPECT_EQ(seen, (std::vector<Message>{invalid, invalid}));
  EXPECT_EQ(kept, "Right one");
  EXPECT_EQ(dialogs.left_open(), 0);
  EXPECT_EQ(window->lckAc, 0);
  EXPECT_TRUE(messages_.messages().empty());
  EXPECT_EQ(Names(folder_), locked);
  EXPECT_EQ(FolderAttributes(), 4u);
}

TEST_F(SelmorWindow, AFailedLockIsShownWithoutSuccessAndLeavesTheFolderAsItWas) {
  auto window = Open([](const platform::HeldFolder& folder) { return std::make_unique<LockFileWriteFails>(folder); });
  FolderAnswers answers({folder_});
  DialogScripts dialogs({Lock("secret", "secret")});
  QTest::mouseClick(window->cmdLock(), Qt::LeftButton);
  EXPECT_EQ(dialogs.left_open(), 0);
  EXPECT_EQ(window->lckAc, 0);
  ASSERT_EQ(messages_.messages().size(), 1u);
  const Message& message = messages_.messages().front();
  EXPECT_EQ(message.title, "Selmor");
  EXPECT_EQ(message.icon, MessageBoxIcon::kCritical);
  EXPECT_TRUE(message.text.startsWith("Could not lock " + folder_)) << message.text.toStdString();
  EXPECT_TRUE(message.text.contains("No space left on device")) << message.text.toStdString();
  EXPECT_TRUE(message.text.contains("left as it was")) << message.text.toStdString();
  EXPECT_EQ(Names(folder_), (QStringList{"notes.txt"}));
  EXPECT_EQ(FolderAttributes(), 0u);
}

// Locks then unlocks the chosen folder through the window.
void LockAndUnlock(frmMain& window, const QString& chosen) {
  {
    FolderAnswers answers({chosen});
    DialogScripts dialogs({Lock("pass word", "pass word")});
    QTest::mouseClick(window.cmdLock(), Qt::LeftButton);
  }
  {
    FolderAnswers answers({chosen});
    DialogScripts dialogs({Unlock("pass word")});
    QTest::mouseClick(window.cmdUnlock(), Qt::LeftButton);
  }
}

TEST_F(SelmorWindow, AFolderNameEndingInSpacesIsUsedAsChosen) {
  const QString twin = dir_.filePath("twin"), twin_space = twin + " ", alone = dir_.filePath("alone ");
  for (const QString& folder : {twin, twin_space, alone}) ASSERT_TRUE(QDir().mkpath(folder));
  auto window = Open();
  {
    FolderAnswers answers({twin_space});
    DialogScripts dialogs({Lock("pass word", "pass word")});
    QTest::mouseClick(window->cmdLock(), Qt::LeftButton);
  }
  EXPECT_EQ(messages_.messages(),
            (std::vector<Message>{Selmor(twin_space + " has been locked.", MessageBoxIcon::kInformation)}));
  EXPECT_EQ(Names(twin_space), (QStringList{"Desktop.ini", "kclck.ini"}));
  EXPECT_TRUE(Names(twin).isEmpty());

  LockAndUnlock(*window, alone);
  EXPECT_EQ(messages_.messages(),
            (std::vector<Message>{Selmor(twin_space + " has been locked.", MessageBoxIcon::kInformation),
                                  Selmor(alone + " has been locked.", MessageBoxIcon::kInformation),
                                  Selmor(alone + " has been unlocked.", MessageBoxIcon::kInformation)}));
  EXPECT_TRUE(Names(alone).isEmpty());
}

TEST_F(SelmorWindow, ALowerCaseDesktopIniIsKeptAndPutBack) {
  Put(folder_ + "/desktop.ini", "[.ShellClassInfo]\r\nIconResource=x.ico,0\r\n");
  auto window = Open();
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({Lock("pass word", "pass word")});
    QTest::mouseClick(window->cmdLock(), Qt::LeftButton);
  }
  EXPECT_EQ(Names(folder_), (QStringList{".kclck-desktop.ini", "desktop.ini", "kclck.ini", "notes.txt"}));
  EXPECT_EQ(Bytes(folder_ + "/desktop.ini"), kDesktopIni);
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({Unlock("pass word")});
    QTest::mouseClick(window->cmdUnlock(), Qt::LeftButton);
  }
  EXPECT_EQ(Names(folder_), (QStringList{"desktop.ini", "notes.txt"}));
  EXPECT_EQ(Bytes(folder_ + "/desktop.ini"), "[.ShellClassInfo]\r\nIconResource=x.ico,0\r\n");
  EXPECT_EQ(messages_.messages().size(), 2u);
}

TEST_F(SelmorWindow, TheFoldersOwnAttributesSurviveTheLockAndTheUnlock) {
  RealFileSystem files;
  ASSERT_FALSE(files.WriteFolderAttributes(folder_.toStdString(), 0x21));  // Read-only + Archive
  auto window = Open();
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({Lock("pass word", "pass word")});
    QTest::mouseClick(window->cmdLock(), Qt::LeftButton);
  }
  EXPECT_EQ(FolderAttributes(), 0x25u);
  ASSERT_FALSE(files.WriteFolderAttributes(folder_.toStdString(), 0x27));  // Hidden set while locked
  {
    FolderAnswers answers({folder_});
    DialogScripts dialogs({Unlock("pass word")});
    QTest::mouseClick(window->cmdUnlock(), Qt::LeftButton);
  }
  EXPECT_EQ(window->lckAc, 1);
  EXPECT_EQ(FolderAttributes(), 0x23u);
}

// Qt's text of a name that is not valid UTF-8 holds U+FFFD instead of its
// bytes and names no folder: refused before any password is asked. Here, that
// the window hands the rules Qt's reading of names; the cases are the rules'
// (tests/folder_lock/folder_choice_test.cpp).
TEST_F(SelmorWindow, AFolderNameThatIsNotUtf8IsRefusedAtOnce) {
  const QByteArray bytes = QFile::encodeName(dir_.path()) + "/caf\xE9";
  ASSERT_EQ(::mkdir(bytes.constData(), 0755), 0);
  const QString chosen = QFile::decodeName(bytes);
  ASSERT_NE(QFile::encodeName(chosen), bytes);
  auto window = Open();
  const Message refused = Selmor(
      "The name of this folder is not valid UTF-8 text, so it cannot be locked or "
      "unlocked under the name the folder chooser gives [" +
          chosen + "].\nRename the folder, then choose it again.",
      MessageBoxIcon::kCritical);
  for (QWidget* button : {window->cmdLock(), window->cmdUnlock()}) {
    FolderAnswers answers({chosen});
    DialogScripts dialogs({});
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty());
  }
  EXPECT_EQ(messages_.messages(), (std::vector<Message>{refused, refused}));
}

}  // namespace
}  // namespace folder_lock
