/*
 * Drives the list editor through EditedList, whose writer edits a real hosts file in a temporary
 * folder. Each test checks both the list a window shows and the file's bytes after each step.
 * Start fills the list, reports the block lines it could not take back, and writes the whole list.
 * Add and Remove each write one change. Expected files are built with BlockOf, which is the block
 * spliced into an empty file, and foreign text wrapped around it must survive byte for byte.
 */
#include "site_filter/list_editor.h"

#include <gtest/gtest.h>

#include "support/edited_list.h"
#include "support/list_items.h"

#include "site_filter/default_names.h"
#include "site_filter/hosts_block.h"
#include "tests/support/temp_folder.h"
#include "tests/site_filter/support/spliced_file.h"

namespace site_filter {
namespace {

using site_filter_test::EditedList;
using site_filter_test::ItemsOf;

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

// Foreign text around the block: the top mixes an LF line with a CRLF line, and the bottom ends
// without a line end, so a splice that rewrote either one would change the bytes compared.
const std::string kForeignTop = "127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost\r\n";
const std::string kForeignBottom = "10.0.0.5 nas.lan\n# kept comment";

std::vector<std::string> Defaults() { return {kDefaultNames.begin(), kDefaultNames.end()}; }

// Takes `a` by value, so the caller's vector is left as it was and the joined copy is returned.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The tests' files use LF, which the block follows; a file the writer makes
// new gets the system's line end.
std::string BlockOf(const std::vector<std::string>& items, std::string_view line_end = "\n") {
  // Splicing into empty content yields just the block with its markers, which is also the whole
  // file for tests whose file held nothing else.
  return site_filter_test::SplicedFile("", items, line_end).value();
}

// A window's list over the file at `path`, edited directly.
struct Window : EditedList {
  // Each window has its own editor and list but writes through a writer bound to the same path, so
  // two Windows on one path share only the file.
  explicit Window(const std::string& path) : EditedList(FileHostsWriter(path)) {}
};

TEST(ListEditorStartTest, RestoresEarlierAdditionsAndKeepsForeignLines) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  // An earlier run: the user removed one default, added names, one twice a default.
  std::vector<std::string> earlier(kDefaultNames.begin() + 1, kDefaultNames.end());
  // The block held the defaults without the first, an addition at index 3 among them, a default
  // listed a second time, and one entry with several names and outer spaces.
  earlier.insert(earlier.begin() + 3, "mine.com");
  earlier.push_back(std::string(kDefaultNames[4]));
  earlier.push_back("  two.com  three.com");
  PutFile(hosts, kForeignTop + BlockOf(earlier) + kForeignBottom);

  Window window(hosts);
  const StartResult result = window.Start();
  ASSERT_TRUE(result.write.ok()) << result.write.message;
  // Start puts every default back first, in their fixed order, then the additions in file order:
  // mine.com moves behind the defaults, the repeated default stays as an addition, and the spaced
  // entry keeps its spaces.
  const std::vector<std::string> expected =
      Concat(Defaults(), {"mine.com", std::string(kDefaultNames[4]), "  two.com  three.com"});
  EXPECT_EQ(ItemsOf(window.list), expected);
  EXPECT_EQ(FileBytes(hosts), kForeignTop + BlockOf(expected) + kForeignBottom);
  EXPECT_TRUE(result.dropped.empty());
}

TEST(ListEditorStartTest, ReportsTheHandEditedLinesItDrops) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  // Inside the markers, only the first entry is a plain line of the block's own form; the blank
  // and space-only lines vanish without being reported.
  PutFile(hosts,
          "# BEGIN Ostrel Tarvik\n127.0.0.1       ok.com\n10.0.0.5 intranet\n\n  \n"
          "127.0.0.1       a.com\tb.com\n# my note\n127.0.0.1       a.com #note\n"
          "# END Ostrel Tarvik\n");
  Window window(hosts);
  const StartResult result = window.Start();
  EXPECT_EQ(ItemsOf(window.list), Concat(Defaults(), {"ok.com"}));
  // The expected order is not the file's order, so this comparison also fixes the order in which
  // drops are reported.
  EXPECT_EQ(result.dropped, (std::vector<std::string>{"10.0.0.5 intranet", "# my note", "127.0.0.1       a.com\tb.com",
                                                      "127.0.0.1       a.com #note"}));
  // The file held nothing but the block, so after the write it is just the rebuilt block in the
  // file's LF.
  EXPECT_EQ(FileBytes(hosts), BlockOf(Concat(Defaults(), {"ok.com"})));
}

TEST(ListEditorStartTest, MissingFileGetsTheNineDefaults) {
  TempFolder folder;
  Window window(folder.Child("hosts"));
  ASSERT_TRUE(window.Start().write.ok());
  EXPECT_EQ(ItemsOf(window.list), Defaults());
  // A file that did not exist is created with the system's line end, kHostsLineEnd, not with LF.
  EXPECT_EQ(FileBytes(folder.Child("hosts")), BlockOf(Defaults(), kHostsLineEnd));
}

TEST(ListEditorStartTest, FailedWriteIsReportedAndTheListShowsTheDefaults) {
  TempFolder folder;
  // The folder "gone" is never made, so the write fails with the platform's not-found error
  // number.
  Window window(folder.Child("gone") + ostrel_test::kSeparator + "hosts");
  const StartResult result = window.Start();
  EXPECT_EQ(result.write.error, WriteError::kFileFailed);
  EXPECT_TRUE(platform::IsNotFound({result.write.error_number, {}})) << result.write.message;
  EXPECT_EQ(ItemsOf(window.list), Defaults());
}

TEST(ListEditorStartTest, DamagedBlockLeavesTheFileAlone) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  // A begin marker with no end marker: Start refuses the write, and the list keeps only the
  // defaults, not mine.com.
  const std::string damaged = kForeignTop + "# BEGIN Ostrel Tarvik\n127.0.0.1       mine.com\n";
  PutFile(hosts, damaged);
  Window window(hosts);
  const StartResult result = window.Start();
  EXPECT_EQ(result.write.error, WriteError::kDamagedBlock);
  EXPECT_EQ(ItemsOf(window.list), Defaults());
  EXPECT_EQ(FileBytes(hosts), damaged);
}

TEST(ListEditorStartTest, StopsAtTheListBound) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  std::vector<std::string> earlier;
  // Writes kMaxItems earlier names, n0.com onward, none of which is a default.
  for (int i = 0; i < kMaxItems; ++i) earlier.push_back(std::string("n").append(std::to_string(i)).append(".com"));
  PutFile(hosts, BlockOf(earlier));
  Window window(hosts);
  const StartResult result = window.Start();
  EXPECT_EQ(window.list.Count(), kMaxItems);
  ASSERT_EQ(result.dropped.size(), 9u);
  // The nine defaults take the first slots, so only kMaxItems minus nine earlier names fit and the
  // last nine are dropped as whole lines; the first dropped being n32758 holds only where
  // kMaxItems is 32767.
  EXPECT_EQ(result.dropped.front(), "127.0.0.1       n32758.com");
  EXPECT_TRUE(result.write.ok());
}

// Two windows open on one file: each change is applied to the block as the
// file holds it, so neither window's name is lost, and each list then shows
// the block as written.
TEST(ListEditorTest, TwoWindowsKeepEachOthersNames) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  Window first(hosts);
  Window second(hosts);
  // Both windows start on the same file, so the second's fill finds the block the first one wrote.
  ASSERT_TRUE(first.Start().write.ok());
  ASSERT_TRUE(second.Start().write.ok());
  ASSERT_TRUE(first.Add("first-window.example").ok());
  ASSERT_TRUE(second.Add("second-window.example").ok());
  const std::vector<std::string> both = Concat(Defaults(), {"first-window.example", "second-window.example"});
  // The second window's list also shows the first window's name, because its Add was applied to
  // the block as the file then held it.
  EXPECT_EQ(ItemsOf(second.list), both);
  EXPECT_EQ(FileBytes(hosts), BlockOf(both, kHostsLineEnd));
  // The first window removes its name; the second's stays.
  ASSERT_TRUE(first.Remove(first.list.Count() - 1).ok());
  EXPECT_EQ(ItemsOf(first.list), Concat(Defaults(), {"second-window.example"}));
}

TEST(ListEditorTest, AddWritesTheHostsFormAndRefusesBeforeWriting) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  Window window(hosts);
  ASSERT_TRUE(window.Start().write.ok());
  ASSERT_TRUE(window
                  .Add("b\xc3\xbc"
                       "cher.de")
                  .ok());
  EXPECT_EQ(window.list.ItemAt(window.list.Count() - 1),
            "b\xc3\xbc"
            "cher.de");
  EXPECT_NE(FileBytes(hosts).find("127.0.0.1       xn--bcher-kva.de"), std::string::npos);
  const std::string before = FileBytes(hosts);
  // A URL is refused for its colon before anything is written, so the file bytes stay as they
  // were.
  const WriteResult refused = window.Add("https://www.example.com/");
  EXPECT_EQ(refused.error, WriteError::kRefusedItem);
  EXPECT_EQ(refused.item_error, ItemError::kColon);
  EXPECT_EQ(FileBytes(hosts), before);
}

// A fill that could not be written goes ahead of the next change, so that the
// nine defaults the list showed are written with it.
TEST(ListEditorTest, AFailedFillIsWrittenWithTheNextChange) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  int calls = 0;
  // Fails only the first call, which is the fill made by Start, and passes every later edit to
  // EditHostsFile; calls and hosts are captured by reference and outlive the editor.
  const HostsWriter fails_first = [&](const HostsEdit& edit) {
    if (calls++ == 0) {
      EditResult failed;
      failed.write.error = WriteError::kHelperFailed;
      return failed;
    }
    return EditHostsFile(hosts, edit);
  };
  EditedList editor(fails_first);
  EXPECT_FALSE(editor.Start().write.ok());
  ASSERT_TRUE(editor.Add("mine.com").ok());
  // The file did not exist, so this first successful write creates it with kHostsLineEnd; it holds
  // the defaults from the failed fill together with mine.com.
  EXPECT_EQ(FileBytes(hosts), BlockOf(Concat(Defaults(), {"mine.com"}), kHostsLineEnd));
  ASSERT_TRUE(editor.Add("next.com").ok());
  EXPECT_EQ(FileBytes(hosts), BlockOf(Concat(Defaults(), {"mine.com", "next.com"}), kHostsLineEnd));
}

// The block follows the file's own line ends on every system: a file written
// with LF keeps LF, one with CRLF keeps CRLF; a file without a line end yet
// takes the system's.
TEST(ListEditorTest, TheBlockFollowsTheFilesLineEnds) {
  // Each case pairs the foreign text before the block with the line end the block must use. In the
  // mixed case the first line ends in LF and the second in CRLF, and the block takes LF, so the
  // last line end does not decide.
  const struct {
    std::string foreign;
    std::string line_end;
  } cases[] = {
      {"127.0.0.1 localhost\n", "\n"},
      {"127.0.0.1 localhost\r\n", "\r\n"},
      {"127.0.0.1 localhost\n::1 localhost\r\n", "\n"},
      {"", std::string(kHostsLineEnd)},
      {"127.0.0.1 localhost", std::string(kHostsLineEnd)},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string hosts = folder.Child("hosts");
    PutFile(hosts, c.foreign);
    Window window(hosts);
    ASSERT_TRUE(window.Start().write.ok());
    ASSERT_TRUE(window.Add("mine.com").ok());
    const std::string opened = c.foreign.empty() || c.foreign.back() == '\n' ? "" : c.line_end;
    EXPECT_EQ(FileBytes(hosts), c.foreign + opened + BlockOf(Concat(Defaults(), {"mine.com"}), c.line_end))
        << testing::PrintToString(c.foreign);
  }
}

}  // namespace
}  // namespace site_filter
