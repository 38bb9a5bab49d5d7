/*
 * Runs the start-up fill directly: Tambah fills a DenyList from the file with FillAtStart, then
 * writes the whole list with WriteHostsFile, as the window does on load. The scenarios match the
 * list editor's Start tests. The expected blocks here always use kHostsLineEnd, because they come
 * from SpliceBlock with that line end.
 */
#include "site_filter/start_fill.h"

#include <gtest/gtest.h>

#include "site_filter/default_names.h"
#include "site_filter/hosts_block.h"
#include "tests/support/temp_folder.h"

namespace site_filter {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

const std::string kForeignTop = "127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost\r\n";
const std::string kForeignBottom = "10.0.0.5 nas.lan\n# kept comment";

std::vector<std::string> Defaults() { return {kDefaultNames.begin(), kDefaultNames.end()}; }

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Splices into empty content, which leaves just the block with the system's line end.
std::string BlockOf(const std::vector<std::string>& items) { return SpliceBlock("", items, kHostsLineEnd).content; }

// The window's load: the fill, then the write of the whole list.
struct StartResult {
  WriteResult write;
  std::vector<std::string> dropped;
};
// The write always follows the fill, even when lines were dropped, and it takes ItemsOf the filled
// list; the dropped lines are returned beside the write's result.
StartResult Tambah(ListModel& list, const std::string& path) {
  StartResult result;
  result.dropped = FillAtStart(list, path);
  result.write = WriteHostsFile(path, ItemsOf(list));
  return result;
}

TEST(TambahTest, RestoresEarlierAdditionsAndKeepsForeignLines) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  // An earlier run: the user removed one default, added names, one twice a default.
  std::vector<std::string> earlier(kDefaultNames.begin() + 1, kDefaultNames.end());
  earlier.insert(earlier.begin() + 3, "mine.com");
  earlier.push_back(std::string(kDefaultNames[4]));
  earlier.push_back("  two.com  three.com");
  // The file mixes LF and CRLF outside the block while the block uses kHostsLineEnd, and the write
  // must keep both as they are.
  PutFile(hosts, kForeignTop + BlockOf(earlier) + kForeignBottom);

  DenyList list;
  const StartResult result = Tambah(list, hosts);
  ASSERT_TRUE(result.write.ok()) << result.write.message;
  // The defaults come back first in their order, then the additions in file order, with the
  // repeated default among them.
  const std::vector<std::string> expected =
      Concat(Defaults(), {"mine.com", std::string(kDefaultNames[4]), "  two.com  three.com"});
  EXPECT_EQ(ItemsOf(list), expected);
  EXPECT_EQ(FileBytes(hosts), kForeignTop + BlockOf(expected) + kForeignBottom);
  EXPECT_TRUE(result.dropped.empty());
}

TEST(TambahTest, ReportsTheHandEditedLinesItDrops) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts,
          "# BEGIN Ostrel Tarvik\n127.0.0.1       ok.com\n10.0.0.5 intranet\n\n  \n"
          "127.0.0.1       a.com\tb.com\n# my note\n127.0.0.1       a.com #note\n"
          "# END Ostrel Tarvik\n");
  DenyList list;
  const StartResult result = Tambah(list, hosts);
  EXPECT_EQ(ItemsOf(list), Concat(Defaults(), {"ok.com"}));
  // Blank and space-only lines disappear without a report; the other four lines are reported in
  // this order.
  EXPECT_EQ(result.dropped, (std::vector<std::string>{"10.0.0.5 intranet", "# my note", "127.0.0.1       a.com\tb.com",
                                                      "127.0.0.1       a.com #note"}));
  EXPECT_EQ(FileBytes(hosts), BlockOf(Concat(Defaults(), {"ok.com"})));
}

TEST(TambahTest, MissingFileGetsTheNineDefaults) {
  TempFolder folder;
  DenyList list;
  ASSERT_TRUE(Tambah(list, folder.Child("hosts")).write.ok());
  EXPECT_EQ(ItemsOf(list), Defaults());
  EXPECT_EQ(FileBytes(folder.Child("hosts")), BlockOf(Defaults()));
}

TEST(TambahTest, FailedWriteIsReportedAndTheListStays) {
  TempFolder folder;
  DenyList list;
  // The folder "gone" is never made, so the write fails with a not-found error while the list
  // still holds the defaults from the fill.
  const StartResult result = Tambah(list, folder.Child("gone") + ostrel_test::kSeparator + "hosts");
  EXPECT_EQ(result.write.error, WriteError::kFileFailed);
  EXPECT_TRUE(platform::IsNotFound({result.write.error_number, {}})) << result.write.message;
  EXPECT_EQ(ItemsOf(list), Defaults());
}

TEST(TambahTest, DamagedBlockLeavesTheFileAlone) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  // The begin marker has no end, so the write fails as a damaged block, the fill restores none of
  // the entries, and the file stays byte for byte.
  const std::string damaged = kForeignTop + "# BEGIN Ostrel Tarvik\n127.0.0.1       mine.com\n";
  PutFile(hosts, damaged);
  DenyList list;
  const StartResult result = Tambah(list, hosts);
  EXPECT_EQ(result.write.error, WriteError::kDamagedBlock);
  EXPECT_EQ(ItemsOf(list), Defaults());
  EXPECT_EQ(FileBytes(hosts), damaged);
}

TEST(TambahTest, StopsAtTheListBound) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  std::vector<std::string> earlier;
  for (int i = 0; i < kMaxItems; ++i) earlier.push_back(std::string("n").append(std::to_string(i)).append(".com"));
  PutFile(hosts, BlockOf(earlier));
  DenyList list;
  const StartResult result = Tambah(list, hosts);
  EXPECT_EQ(list.Count(), kMaxItems);
  ASSERT_EQ(result.dropped.size(), 9u);
  // The nine default slots leave room for kMaxItems minus nine earlier names, so the last nine are
  // reported as whole lines, starting at n32758.
  EXPECT_EQ(result.dropped.front(), "127.0.0.1       n32758.com");
  EXPECT_TRUE(result.write.ok());
}

}  // namespace
}  // namespace site_filter
