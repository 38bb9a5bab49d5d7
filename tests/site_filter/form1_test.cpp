// tarvik's window as its presenter runs it, on a temporary hosts file, with a
// recording view: each event's calls of the view, its messages and the file.
#include "site_filter/form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "site_filter/default_names.h"
#include "tests/support/recording_view.h"
#include "tests/support/stored_layout.h"
#include "tests/support/temp_folder.h"
#include "site_filter/list_editor.h"

namespace site_filter {
namespace {

using forms::MessageText;
using platform::MessageBoxIcon;
using test_support::RecordingView;

const std::string kEnd(kHostsLineEnd);
const std::string kLocal = "127.0.0.1 localhost" + kEnd + "::1 localhost ip6-localhost" + kEnd;
const MessageText kNothingSelected{"Silahkan Pilih Web yang Akan Di Hapus", "Ostrel Utilities",
                                   MessageBoxIcon::kCritical};

std::vector<std::string> Defaults() { return {kDefaultNames.begin(), kDefaultNames.end()}; }

std::vector<std::string> With(std::vector<std::string> names, const std::vector<std::string>& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// The block as the file must hold it, spelt out here rather than taken from the writer.
std::string Block(const std::vector<std::string>& names) {
  std::string block = "# BEGIN Ostrel Tarvik" + kEnd;
  for (const std::string& name : names) block += "127.0.0.1       " + name + kEnd;
  return block + "# END Ostrel Tarvik" + kEnd;
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Form1Presenter : public ::testing::Test {
 protected:
  // Opens the window over the file as it stands; the view starts with the
  // layout's placeholder in the text box.
  void Open() {
    view_.Type("Text1", "www.situsanda.com");
    form_ = std::make_unique<Form1>(view_, hosts_, site_filter::FileHostsWriter(hosts_));
    form_->Open();
  }

  std::string Hosts() const { return ostrel_test::FileBytes(hosts_); }
  const std::vector<std::string>& Shown() { return view_.Items("List1"); }
  ostrel_test::TempFolder dir_;
  std::string hosts_ = dir_.Child("hosts");
  RecordingView view_;
  std::unique_ptr<Form1> form_;
};

TEST(Form1Layout, HasEveryControlTheHandlersActOn) {
  EXPECT_EQ(test_support::CheckStoredLayout("site_filter/layouts/Form1.json", Form1::kControls), "");
}

TEST_F(Form1Presenter, OpensShownThenFillsTheListAndWritesTheFile) {
  ostrel_test::PutFile(hosts_, kLocal);
  Open();
  EXPECT_EQ(view_.calls(), (std::vector<std::string>{"main: Show"}));
  EXPECT_EQ(Shown(), Defaults());
  EXPECT_EQ(view_.Text("Text1"), "www.situsanda.com");
  EXPECT_EQ(Hosts(), kLocal + Block(Defaults()));
}

TEST_F(Form1Presenter, StartKeepsNamesAddedInAnEarlierRun) {
  ostrel_test::PutFile(hosts_, kLocal + Block({"www.xnxx.com", "example.org", "www.xnxx.com"}) + "10.0.0.1 nas" + kEnd);
  Open();
  const auto expected = With(Defaults(), {"example.org", "www.xnxx.com"});
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(Hosts(), kLocal + Block(expected) + "10.0.0.1 nas" + kEnd);
  EXPECT_TRUE(view_.messages().empty());
}

// Each row: what is typed and which buttons are pressed, then the names the
// list and the file end with and the messages shown.
TEST_F(Form1Presenter, ButtonsChangeTheListAndTheFileAsTheirRowsSay) {
  const struct {
    const char* name;
    std::function<void(RecordingView&)> events;
    std::vector<std::string> added;
    std::vector<MessageText> messages;
  } rows[] = {
      {"add twice, then empty",
       [](RecordingView& v) {
         v.Type("Text1", "ads.example.com");
         v.Click("Command2");
         v.Click("Command2");
         v.Type("Text1", "");
         v.Click("Command2");
       },
       {"ads.example.com", "ads.example.com", ""},
       {}},
      {"remove with nothing selected", [](RecordingView& v) { v.Click("Command3"); }, {}, {kNothingSelected}},
      {"add, select it, remove it, press remove again",
       [](RecordingView& v) {
         v.Type("Text1", "a.example");
         v.Click("Command2");
         v.Select("List1", 9);
         v.Click("Command3");
         v.Click("Command3");
       },
       {},
       {kNothingSelected}},
      {"Enter in the text box adds as the button does; elsewhere, and Escape, nothing",
       [](RecordingView& v) {
         v.Type("Text1", "keys.example");
         v.Press(forms::WindowKey::kEnter, "Text1");
         v.Press(forms::WindowKey::kEnter, "List1");
         v.Press(forms::WindowKey::kEnter, "");
         v.Press(forms::WindowKey::kEscape, "Text1");
         v.Type("Text1", "a.com # b");
         v.Press(forms::WindowKey::kEnter, "Text1");
       },
       {"keys.example"},
       {{"Web \"a.com # b\" tidak dapat ditambahkan: nama itu mengandung \"#\", yang menjadikan sisa baris sebuah "
         "komentar.",
         "Ostrel Utilities", MessageBoxIcon::kWarning}}},
      {"clear, then add the emptied box",
       [](RecordingView& v) {
         v.Click("kovabutton2");
         v.Click("Command2");
       },
       {""},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ostrel_test::PutFile(hosts_, kLocal);
    view_ = RecordingView();
    Open();
    row.events(view_);
    const auto expected = With(Defaults(), row.added);
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Hosts(), kLocal + Block(expected));
    EXPECT_EQ(view_.MessageTexts(), row.messages);
  }
}

TEST_F(Form1Presenter, RemoveTakesTheSelectedItemOutAndClearTouchesTheTextOnly) {
  ostrel_test::PutFile(hosts_, kLocal);
  Open();
  view_.Select("List1", 2);
  view_.Click("Command3");
  auto expected = Defaults();
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(Hosts(), kLocal + Block(expected));

  view_.ClearRecord();
  view_.Click("kovabutton2");
  EXPECT_EQ(view_.calls(), (std::vector<std::string>{"main: SetText Text1="}));
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(Hosts(), kLocal + Block(expected));
}

TEST_F(Form1Presenter, AddShowsAnInternationalNameAsTypedAndWritesItsAsciiForm) {
  ostrel_test::PutFile(hosts_, kLocal);
  Open();
  view_.Type("Text1",
             "www.b\xC3\xBC"
             "cher.de");
  view_.Click("Command2");
  EXPECT_EQ(Shown().back(),
            "www.b\xC3\xBC"
            "cher.de");
  EXPECT_EQ(Hosts(), kLocal + Block(With(Defaults(), {"www.xn--bcher-kva.de"})));
}

// After a restart the block holds only the ASCII form: the list still shows
// the name as typed, and removing it removes that entry.
TEST_F(Form1Presenter, AnInternationalNameFromTheBlockIsShownAsTypedAndRemovedByIt) {
  ostrel_test::PutFile(hosts_, kLocal + Block({"xn--fa-hia.de", "a.com"}));
  Open();
  EXPECT_EQ(Shown(), With(Defaults(), {"fa\xC3\x9F.de", "a.com"}));
  EXPECT_EQ(Hosts(), kLocal + Block(With(Defaults(), {"xn--fa-hia.de", "a.com"})));
  view_.Select("List1", static_cast<int>(Defaults().size()));
  view_.Click("Command3");
  EXPECT_EQ(Shown(), With(Defaults(), {"a.com"}));
  EXPECT_EQ(Hosts(), kLocal + Block(With(Defaults(), {"a.com"})));
  EXPECT_TRUE(view_.messages().empty());
}

TEST_F(Form1Presenter, RefusedNamesWarnWhyAndChangeNothing) {
  ostrel_test::PutFile(hosts_, kLocal);
  Open();
  const struct {
    std::string typed;
    const char* why;
  } cases[] = {
      {"https://www.example.com/", "http://"},
      {"www.example.com/news", "\"/\""},
      {"www.example.com:8080", "\":\""},
      {"a.com # b", "\"#\""},
      // full-width look-alikes become "#" and "/" in the ASCII form
      {"a\xef\xbc\x83"
       "b.com",
       "\"#\""},
      {"a.com\xef\xbc\x8f"
       "x",
       "\"/\""},
  };
  for (const auto& c : cases) {
    view_.ClearRecord();
    view_.Type("Text1", c.typed);
    view_.Click("Command2");
    ASSERT_EQ(view_.messages().size(), 1u) << c.typed;
    const MessageText& message = view_.messages().front().message;
    EXPECT_EQ(message.title, "Ostrel Utilities");
    EXPECT_EQ(message.icon, MessageBoxIcon::kWarning);
    EXPECT_TRUE(Holds(message.text, c.typed)) << message.text;
    EXPECT_TRUE(Holds(message.text, c.why)) << message.text;
    EXPECT_EQ(Shown(), Defaults());
    EXPECT_EQ(view_.Text("Text1"), c.typed);
  }
  EXPECT_EQ(Hosts(), kLocal + Block(Defaults()));
}

// A write held on its way, as while the password is asked: each row's events
// while it is pending change nothing and start no second write; released, the
// list and the file show the held name, and the row's close has waited for it.
TEST_F(Form1Presenter, WhileAWriteIsPendingTheListCannotChangeAndCloseWaits) {
  const struct {
    const char* name;
    std::function<void(RecordingView&)> events;
    std::string text_after;
    bool closed;
  } rows[] = {
      {"the buttons that change the list do nothing",
       [](RecordingView& v) {
         v.Select("List1", 2);
         v.Click("Command3");
         v.Type("Text1", "second.example");
         v.Click("Command2");
       },
       "second.example", false},
      {"Enter in the text box adds nothing",
       [](RecordingView& v) {
         v.Type("Text1", "second.example");
         v.Press(forms::WindowKey::kEnter, "Text1");
       },
       "second.example", false},
      {"the text box and Bersihkan stay usable", [](RecordingView& v) { v.Click("kovabutton2"); }, "", false},
      {"a close waits for the write, then closes", [](RecordingView& v) { v.AskToClose(); }, "held.example", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ostrel_test::PutFile(hosts_, kLocal);
    view_ = RecordingView();
    Open();
    view_.HoldBackground();
    view_.Type("Text1", "held.example");
    view_.Click("Command2");
    ASSERT_EQ(view_.HeldBackground(), 1u);
    EXPECT_FALSE(view_.Enabled("Command2"));
    EXPECT_FALSE(view_.Enabled("Command3"));
    EXPECT_TRUE(view_.Enabled("kovabutton2"));

    row.events(view_);
    EXPECT_EQ(view_.HeldBackground(), 1u);
    EXPECT_EQ(view_.Text("Text1"), row.text_after);
    EXPECT_EQ(Shown(), Defaults());
    EXPECT_EQ(Hosts(), kLocal + Block(Defaults()));
    EXPECT_FALSE(view_.closed());
    EXPECT_TRUE(view_.messages().empty());

    view_.ReleaseBackground();
    const auto expected = With(Defaults(), {"held.example"});
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Hosts(), kLocal + Block(expected));
    EXPECT_TRUE(view_.Enabled("Command2"));
    EXPECT_TRUE(view_.Enabled("Command3"));
    EXPECT_EQ(view_.closed(), row.closed);
    EXPECT_TRUE(view_.messages().empty());
  }
}

// The start fill is written off the window thread too: the list is empty and
// the buttons disabled until it comes back. Its failure is told once it does,
// before a close asked for meanwhile closes the window; without a write
// pending a close is not held up.
TEST_F(Form1Presenter, AFailedStartFillIsToldWhenItComesBackThenAWaitingCloseCloses) {
  std::filesystem::create_directories(ostrel_test::PathOf(hosts_));
  view_.HoldBackground();
  Open();
  ASSERT_EQ(view_.HeldBackground(), 1u);
  EXPECT_EQ(view_.calls(), (std::vector<std::string>{"main: Show"}));
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(view_.Enabled("Command2"));
  view_.AskToClose();
  EXPECT_FALSE(view_.closed());

  view_.ReleaseBackground();
  EXPECT_EQ(Shown(), Defaults());
  ASSERT_EQ(view_.messages().size(), 1u);
  EXPECT_TRUE(Holds(view_.messages().front().message.text, "tidak dapat ditulis"));
  EXPECT_EQ(view_.calls().back(), "main: Close");
  EXPECT_TRUE(view_.closed());

  view_ = RecordingView();
  ostrel_test::PutFile(hosts_ + "-2", kLocal);
  form_ = std::make_unique<Form1>(view_, hosts_ + "-2", site_filter::FileHostsWriter(hosts_ + "-2"));
  form_->Open();
  view_.AskToClose();
  EXPECT_TRUE(view_.closed());
}

// A long refused name is quoted only in part, so that the message box fits
// the screen: its first 60 characters, cut between characters, then "…".
TEST_F(Form1Presenter, ALongRefusedNameIsShortenedInTheMessage) {
  ostrel_test::PutFile(hosts_, kLocal);
  Open();
  const std::string sixty = std::string(56, 'a') + ".com";
  const std::string u_umlaut = "\xC3\xBC";
  const std::string ellipsis = "\xE2\x80\xA6";
  const std::string long_name = [] {
    std::string s;
    for (int i = 0; i < 26; ++i) s += "abcdefghi.";
    return s;
  }();
  const struct {
    std::string typed;
    std::string quoted;
    const char* why;
  } cases[] = {
      {sixty.substr(1) + "/", sixty.substr(1) + "/", "\"/\""},
      {sixty + "/", sixty + ellipsis, "\"/\""},
      {sixty.substr(1) + u_umlaut + u_umlaut + ":", sixty.substr(1) + u_umlaut + ellipsis, "\":\""},
      {long_name, long_name.substr(0, 60) + ellipsis, "paling banyak 253 karakter"},
      {std::string(64, 'a') + ".com", std::string(60, 'a') + ellipsis, "lebih dari 63 karakter"},
  };
  for (const auto& c : cases) {
    view_.ClearRecord();
    view_.Type("Text1", c.typed);
    view_.Click("Command2");
    ASSERT_EQ(view_.messages().size(), 1u) << c.typed;
    const std::string& text = view_.messages().front().message.text;
    EXPECT_TRUE(text.starts_with("Web \"" + c.quoted + "\" tidak dapat ditambahkan: ")) << text;
    EXPECT_TRUE(Holds(text, c.why)) << text;
    EXPECT_EQ(Shown(), Defaults());
  }
}

TEST_F(Form1Presenter, AFailedWriteIsShownOverTheShownWindowAndTheListStaysAsTheFileIs) {
  // A folder where the file should be: no user, root included, can write it.
  std::filesystem::create_directories(ostrel_test::PathOf(hosts_));
  Open();
  ASSERT_EQ(view_.calls().size(), 2u);
  EXPECT_EQ(view_.calls()[0], "main: Show");
  ASSERT_EQ(view_.messages().size(), 1u);
  const MessageText& message = view_.messages().front().message;
  EXPECT_EQ(message.title, "Ostrel Utilities");
  EXPECT_EQ(message.icon, MessageBoxIcon::kCritical);
  EXPECT_TRUE(Holds(message.text, hosts_)) << message.text;
  EXPECT_TRUE(Holds(message.text, "tidak dapat ditulis")) << message.text;
  EXPECT_TRUE(Holds(message.text, "Berkas hosts tidak diubah")) << message.text;

  view_.Click("Command2");
  EXPECT_EQ(view_.messages().size(), 2u);
  EXPECT_EQ(Shown(), Defaults());
}

// One plain message in the window's language: what is wrong, the file named
// once, and what to do; nothing about a change the user did not make.
TEST_F(Form1Presenter, ADamagedBlockIsToldPlainlyAndTheFileLeftAlone) {
  const std::string kBegin = "# BEGIN Ostrel Tarvik" + kEnd;
  const std::string kEndLine = "# END Ostrel Tarvik" + kEnd;
  const std::string kName = "127.0.0.1       a.com" + kEnd;
  const struct {
    std::string block;
    std::string what, mend;
  } rows[] = {
      {kBegin + kName, "baris \"# BEGIN Ostrel Tarvik\" tidak diikuti baris \"# END Ostrel Tarvik\"",
       "tambahkan baris \"# END Ostrel Tarvik\" di bawah nama terakhir blok itu"},
      {kName + kEndLine, "baris \"# END Ostrel Tarvik\" tidak didahului baris \"# BEGIN Ostrel Tarvik\"",
       "tambahkan baris \"# BEGIN Ostrel Tarvik\" di atas nama pertama blok itu, atau hapus baris \"# END Ostrel "
       "Tarvik\""},
      {kEndLine + kName + kBegin, "baris \"# END Ostrel Tarvik\" berada di atas baris \"# BEGIN Ostrel Tarvik\"",
       "pindahkan baris \"# END Ostrel Tarvik\" ke bawah nama terakhir blok itu"},
      {kBegin + kName + kEndLine + kBegin + kEndLine,
       "berkas itu memuat lebih dari satu baris \"# BEGIN Ostrel Tarvik\" atau \"# END Ostrel Tarvik\"",
       "sisakan satu blok saja: satu baris \"# BEGIN Ostrel Tarvik\", nama-namanya, lalu satu baris \"# END Ostrel "
       "Tarvik\""},
  };
  for (const auto& row : rows) {
    const std::string damaged = kLocal + row.block;
    ostrel_test::PutFile(hosts_, damaged);
    view_ = RecordingView();
    Open();
    view_.Type("Text1", "b.com");
    view_.Click("Command2");
    const MessageText expected{"Blok Tarvik di berkas hosts " + hosts_ + " rusak: " + row.what +
                                   ". Tarvik tidak menulis berkas itu sebelum blok itu diperbaiki.\n\nBuka berkas "
                                   "itu dengan penyunting teks sebagai administrator, " +
                                   row.mend + ", simpan, lalu jalankan Tarvik kembali.",
                               "Ostrel Utilities", MessageBoxIcon::kCritical};
    // At start and again for the change: the same message.
    EXPECT_EQ(view_.MessageTexts(), (std::vector<MessageText>{expected, expected}));
    EXPECT_EQ(Hosts(), damaged);
  }
}

TEST_F(Form1Presenter, LinesOfTheBlockItCannotTakeAreNamedOnce) {
  ostrel_test::PutFile(hosts_, kLocal + "# BEGIN Ostrel Tarvik" + kEnd + "127.0.0.1       mine.com" + kEnd +
                                   "10.0.0.5 intranet" + kEnd + "# END Ostrel Tarvik" + kEnd);
  Open();
  ASSERT_EQ(view_.messages().size(), 1u);
  const MessageText& message = view_.messages().front().message;
  EXPECT_EQ(message.icon, MessageBoxIcon::kWarning);
  EXPECT_TRUE(message.text.starts_with("1 baris")) << message.text;
  EXPECT_TRUE(Holds(message.text, "10.0.0.5 intranet")) << message.text;
  EXPECT_TRUE(Holds(message.text, "telah dihapus")) << message.text;
  EXPECT_EQ(Hosts(), kLocal + Block(With(Defaults(), {"mine.com"})));
  view_.Click("Command2");
  EXPECT_EQ(view_.messages().size(), 1u);
}

// A write that fails at start is told before the lines it could not drop yet.
TEST_F(Form1Presenter, AtStartTheWriteFailureComesBeforeTheDroppedLines) {
  ostrel_test::PutFile(
      hosts_, kLocal + "# BEGIN Ostrel Tarvik" + kEnd + "10.0.0.5 intranet" + kEnd + "# END Ostrel Tarvik" + kEnd);
  view_.Type("Text1", "x");
  Form1 form(view_, hosts_, [this](const HostsEdit& edit) {
    // The dropped lines as the writer finds them, told as if the write failed.
    EditResult result = EditHostsFile(hosts_, edit);
    result.write.error = WriteError::kFileFailed;
    result.write.path = "/etc/hosts";
    result.write.reason = "No space left on device";
    return result;
  });
  form.Open();
  ASSERT_EQ(view_.messages().size(), 2u);
  EXPECT_TRUE(Holds(view_.messages()[0].message.text, "No space left on device"));
  EXPECT_TRUE(Holds(view_.messages()[1].message.text, "akan dihapus")) << view_.messages()[1].message.text;
}

}  // namespace
}  // namespace site_filter
