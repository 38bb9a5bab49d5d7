// tarvik's window on a temporary hosts file, driven with real input.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "site_filter/default_names.h"
#include "site_filter/qt/form1.h"
#include "site_filter/qt/tarvik_messages.h"
#include "support/window_seams.h"

namespace site_filter {
namespace {

const char* const kLocal = "127.0.0.1 localhost\n::1 localhost ip6-localhost\n";

std::vector<std::string> Defaults() { return {kDefaultNames.begin(), kDefaultNames.end()}; }

std::vector<std::string> With(std::vector<std::string> names, const std::vector<std::string>& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// The block as the file must hold it, spelt out here rather than taken from the writer.
std::string Block(const std::vector<std::string>& names) {
  std::string block = "# BEGIN Ostrel Tarvik\n";
  for (const std::string& name : names) block += "127.0.0.1       " + name + "\n";
  return block + "# END Ostrel Tarvik\n";
}

class TarvikWindow : public ::testing::Test {
 protected:
  void WriteHosts(const std::string& content) {
    QFile file(QString::fromStdString(hosts_));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.data(), static_cast<qint64>(content.size()));
  }

  std::string ReadHosts() const {
    QFile file(QString::fromStdString(hosts_));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }

  std::unique_ptr<Form1> Open(const std::string& path) {
    auto window = std::make_unique<Form1>(path, FileHostsWriter(path));
    EXPECT_EQ(window->LoadError(), "");
    window->Load();
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }
  std::unique_ptr<Form1> Open() { return Open(hosts_); }

  std::vector<std::string> Shown(const Form1& window) const {
    std::vector<std::string> items;
    for (int i = 0; i < window.List1()->count(); ++i) items.push_back(window.List1()->item(i)->text().toStdString());
    return items;
  }

  void Type(Form1& window, const QString& text) {
    window.Text1()->clear();
    // Key events carrying their text, so that letters beyond ASCII type too.
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, window.Text1(), Qt::Key_unknown, QString(ch), {});
  }

  QTemporaryDir dir_;
  std::string hosts_ = dir_.filePath("hosts").toStdString();
  test_support::MessageRecorder messages_;
};

TEST_F(TarvikWindow, OpensAsItsLayoutSays) {
  WriteHosts(kLocal);
  auto window = Open();
  EXPECT_EQ(window->windowTitle(), "Ostrel - Tarvik");
  EXPECT_EQ(window->size(), QSize(465, 306));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 128, 0));
  EXPECT_FALSE(window->windowIcon().isNull());
  const QRect screen = window->screen()->availableGeometry();
  QRect centred(QPoint(0, 0), window->size());
  centred.moveCenter(screen.center());
  EXPECT_EQ(window->pos(), centred.topLeft());

  EXPECT_EQ(window->Text1()->geometry(), QRect(8, 8, 345, 25));
  EXPECT_EQ(window->List1()->geometry(), QRect(8, 40, 449, 226));
  EXPECT_EQ(window->Command2()->geometry(), QRect(360, 8, 97, 25));
  EXPECT_EQ(window->Command3()->geometry(), QRect(312, 272, 145, 25));
  EXPECT_EQ(window->kovabutton2()->geometry(), QRect(160, 272, 145, 25));
  EXPECT_EQ(window->Text1()->font().weight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(window->List1()->font().pointSizeF(), 9.0);
  EXPECT_EQ(window->List1()->palette().color(QPalette::Base), QColor(255, 255, 255));

  EXPECT_EQ(window->Text1()->text(), "www.situsanda.com");
  EXPECT_EQ(QApplication::focusWidget(), window->Text1());
  EXPECT_EQ(window->Text1()->nextInFocusChain(), window->List1());
  EXPECT_EQ(Shown(*window), Defaults());
  EXPECT_EQ(ReadHosts(), kLocal + Block(Defaults()));
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(TarvikWindow, StartKeepsNamesAddedInAnEarlierRun) {
  WriteHosts(std::string(kLocal) + Block({"www.xnxx.com", "example.org", "www.xnxx.com"}) + "10.0.0.1 nas\n");
  auto window = Open();
  const auto expected = With(Defaults(), {"example.org", "www.xnxx.com"});
  EXPECT_EQ(Shown(*window), expected);
  EXPECT_EQ(ReadHosts(), kLocal + Block(expected) + "10.0.0.1 nas\n");
}

TEST_F(TarvikWindow, AddAppendsTheTextAsTypedAlsoEmptyAndTwice) {
  WriteHosts(kLocal);
  auto window = Open();
  Type(*window, "ads.example.com");
  QTest::mouseClick(window->Command2(), Qt::LeftButton);
  QTest::mouseClick(window->Command2(), Qt::LeftButton);
  window->Text1()->clear();
  QTest::mouseClick(window->Command2(), Qt::LeftButton);

  const auto expected = With(Defaults(), {"ads.example.com", "ads.example.com", ""});
  EXPECT_EQ(Shown(*window), expected);
  EXPECT_TRUE(window->List1()->selectedItems().isEmpty());
  EXPECT_EQ(ReadHosts(), kLocal + Block(expected));
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(TarvikWindow, AddWritesAnInternationalNameInItsAsciiForm) {
  WriteHosts(kLocal);
  auto window = Open();
  Type(*window, QString::fromUtf8("www.bücher.de"));
  QTest::mouseClick(window->Command2(), Qt::LeftButton);
  // The list shows the block as written.
  EXPECT_EQ(Shown(*window).back(), "www.xn--bcher-kva.de");
  EXPECT_EQ(ReadHosts(), kLocal + Block(With(Defaults(), {"www.xn--bcher-kva.de"})));
}

TEST_F(TarvikWindow, RefusedNamesWarnWhyAndChangeNothing) {
  WriteHosts(kLocal);
  auto window = Open();
  const struct {
    QString typed;
    const char* why;
  } cases[] = {
      {"https://www.example.com/", "http://"},
      {"www.example.com/news", "\"/\""},
      {"www.example.com:8080", "\":\""},
      {"a.com # b", "\"#\""},
      {QString("abcdefghi.").repeated(26), "paling banyak 253 karakter"},
      {QString(64, 'a') + ".com", "lebih dari 63 karakter"},
      // full-width look-alikes become "#" and "/" in the ASCII form
      {QString::fromUtf8("a\xef\xbc\x83"
                         "b.com"),
       "\"#\""},
      {QString::fromUtf8("a.com\xef\xbc\x8f"
                         "x"),
       "\"/\""},
  };
  for (const auto& c : cases) {
    Type(*window, c.typed);
    QTest::mouseClick(window->Command2(), Qt::LeftButton);
    ASSERT_EQ(messages_.messages().size(), 1u) << c.typed.toStdString();
    const forms::Message& message = messages_.messages().back();
    EXPECT_EQ(message.title, "Ostrel Utilities");
    EXPECT_EQ(message.icon, platform::MessageBoxIcon::kWarning);
    EXPECT_TRUE(message.text.contains(c.typed)) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(c.why)) << message.text.toStdString();
    EXPECT_EQ(Shown(*window), Defaults());
    EXPECT_EQ(window->Text1()->text(), c.typed);
    const_cast<std::vector<forms::Message>&>(messages_.messages()).clear();
  }
  EXPECT_EQ(ReadHosts(), kLocal + Block(Defaults()));
}

TEST_F(TarvikWindow, RemoveTakesTheSelectedItemOut) {
  WriteHosts(kLocal);
  auto window = Open();
  QListWidget* list = window->List1();
  const QRect third = list->visualItemRect(list->item(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
  ASSERT_EQ(list->selectedItems().size(), 1);
  QTest::mouseClick(window->Command3(), Qt::LeftButton);

  auto expected = Defaults();
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(Shown(*window), expected);
  EXPECT_EQ(ReadHosts(), kLocal + Block(expected));
  EXPECT_TRUE(messages_.messages().empty());

  // Nothing is selected after the removal: a second press removes nothing.
  EXPECT_TRUE(list->selectedItems().isEmpty());
  QTest::mouseClick(window->Command3(), Qt::LeftButton);
  EXPECT_EQ(Shown(*window), expected);
  ASSERT_EQ(messages_.messages().size(), 1u);
  EXPECT_EQ(messages_.messages().front().text, "Silahkan Pilih Web yang Akan Di Hapus");
}

TEST_F(TarvikWindow, RemoveWithNothingSelectedSaysSoAndChangesNothing) {
  WriteHosts(kLocal);
  auto window = Open();
  window->List1()->setFocus();  // a current row is no selection
  QTest::mouseClick(window->Command3(), Qt::LeftButton);
  window->List1()->clear();
  QTest::mouseClick(window->Command3(), Qt::LeftButton);

  const forms::Message expected{"Silahkan Pilih Web yang Akan Di Hapus", "Ostrel Utilities",
                                platform::MessageBoxIcon::kCritical};
  EXPECT_EQ(messages_.messages(), (std::vector<forms::Message>{expected, expected}));
  EXPECT_EQ(ReadHosts(), kLocal + Block(Defaults()));
}

TEST_F(TarvikWindow, ClearEmptiesTheTextBoxOnly) {
  WriteHosts(kLocal);
  auto window = Open();
  QTest::mouseClick(window->kovabutton2(), Qt::LeftButton);
  EXPECT_EQ(window->Text1()->text(), "");
  EXPECT_EQ(Shown(*window), Defaults());
  EXPECT_EQ(ReadHosts(), kLocal + Block(Defaults()));
}

TEST_F(TarvikWindow, AFailedWriteIsShownAndTheListStaysAsTheFileIs) {
  // A folder where the file should be: no user, root included, can write it.
  ASSERT_TRUE(QDir(QString::fromStdString(hosts_)).mkpath("."));
  auto window = Open();
  ASSERT_EQ(messages_.messages().size(), 1u);
  const forms::Message& message = messages_.messages().front();
  EXPECT_EQ(message.title, "Ostrel Utilities");
  EXPECT_EQ(message.icon, platform::MessageBoxIcon::kCritical);
  EXPECT_TRUE(message.text.contains(QString::fromStdString(hosts_))) << message.text.toStdString();
  EXPECT_TRUE(message.text.contains("tidak dapat ditulis")) << message.text.toStdString();

  EXPECT_TRUE(message.text.contains("Berkas hosts tidak diubah")) << message.text.toStdString();

  QTest::mouseClick(window->Command2(), Qt::LeftButton);
  EXPECT_EQ(messages_.messages().size(), 2u);
  EXPECT_EQ(Shown(*window), Defaults());
}

TEST_F(TarvikWindow, ADamagedBlockIsNamedAndTheFileLeftAlone) {
  const std::string damaged = std::string(kLocal) + "# BEGIN Ostrel Tarvik\n127.0.0.1       a.com\n";
  WriteHosts(damaged);
  auto window = Open();
  ASSERT_EQ(messages_.messages().size(), 1u);
  EXPECT_TRUE(messages_.messages().front().text.contains("rusak")) << messages_.messages().front().text.toStdString();
  EXPECT_EQ(ReadHosts(), damaged);
}

TEST_F(TarvikWindow, AFailureAtStartIsShownOverTheShownWindow) {
  ASSERT_TRUE(QDir(QString::fromStdString(hosts_)).mkpath("."));
  std::vector<bool> parent_shown;
  forms::SetMessageHandler([&](QWidget* parent, const forms::Message&) {
    parent_shown.push_back(parent != nullptr && parent->isVisible());
  });
  Form1 window(hosts_, FileHostsWriter(hosts_));
  window.Open();
  EXPECT_TRUE(parent_shown.empty());  // the load waits for the window to be up
  QTRY_COMPARE(parent_shown.size(), std::size_t{1});
  EXPECT_TRUE(parent_shown.front());
  EXPECT_EQ(Shown(window), Defaults());
  forms::SetMessageHandler({});
}

TEST_F(TarvikWindow, LinesOfTheBlockItCannotTakeAreNamedOnce) {
  WriteHosts(std::string(kLocal) +
             "# BEGIN Ostrel Tarvik\n127.0.0.1       mine.com\n10.0.0.5 intranet\n# END Ostrel Tarvik\n");
  auto window = Open();
  ASSERT_EQ(messages_.messages().size(), 1u);
  const forms::Message& message = messages_.messages().front();
  EXPECT_EQ(message.icon, platform::MessageBoxIcon::kWarning);
  EXPECT_TRUE(message.text.startsWith("1 baris")) << message.text.toStdString();
  EXPECT_TRUE(message.text.contains("10.0.0.5 intranet")) << message.text.toStdString();
  EXPECT_TRUE(message.text.contains("telah dihapus")) << message.text.toStdString();
  EXPECT_EQ(ReadHosts(), kLocal + Block(With(Defaults(), {"mine.com"})));
  QTest::mouseClick(window->Command2(), Qt::LeftButton);
  EXPECT_EQ(messages_.messages().size(), 1u);
}

TEST(TarvikMessages, HelperFailuresSayWhy) {
  const struct {
    int helper_status;
    const char* reason;
    const char* part;
  } cases[] = {
      {-1, "No such file or directory", "tidak dapat dijalankan (No such file or directory)"},
      {126, "", "kata sandi administrator tidak diberikan"},
      {127, "Not authorized", "tidak mengizinkan Tarvik mengubahnya (Not authorized)"},
      {4, "Could not write /etc/hosts while reading the file: it is not a regular file.",
       "oleh pembantunya: Could not write /etc/hosts while reading the file: it is not a regular file"},
      {9, "", "oleh pembantunya: status 9"},
  };
  for (const auto& c : cases) {
    WriteResult result;
    result.error = WriteError::kHelperFailed;
    result.path = "/etc/hosts";
    result.helper_status = c.helper_status;
    result.reason = c.reason;
    const QString text = WriteFailedMessage(result).text;
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.part))) << text.toStdString();
    EXPECT_FALSE(text.contains("sudo")) << text.toStdString();
  }
}

TEST(TarvikMessages, NoWayToAskForRightsNamesWhatIsMissing) {
  WriteResult result;
  result.error = WriteError::kNoElevation;
  result.path = "/etc/hosts";
  result.error_number = EACCES;
  result.reason = "Permission denied";
  result.missing = "/usr/bin/pkexec";
  const QString text = WriteFailedMessage(result).text;
  EXPECT_TRUE(text.contains("/etc/hosts tidak dapat ditulis: Permission denied")) << text.toStdString();
  EXPECT_TRUE(text.contains("/usr/bin/pkexec tidak terpasang")) << text.toStdString();
  EXPECT_TRUE(text.contains("sudo tarvik")) << text.toStdString();
}

TEST(TarvikMessages, MissingRightsTellHowToRunWithThem) {
  const struct {
    int error_number;
    bool tells_how;
  } cases[] = {
      {EACCES, true},
      {EPERM, true},
      {EROFS, true},
      {ENOSPC, false},
  };
  for (const auto& c : cases) {
    WriteResult result;
    result.error = WriteError::kFileFailed;
    result.path = "/etc/hosts";
    result.error_number = c.error_number;
    result.reason = "the system's reason";
    const forms::Message message = WriteFailedMessage(result);
    EXPECT_TRUE(message.text.contains("/etc/hosts"));
    EXPECT_TRUE(message.text.contains("the system's reason"));
    EXPECT_EQ(message.text.contains("sudo tarvik"), c.tells_how) << c.error_number;
  }
}

}  // namespace
}  // namespace site_filter
