#include "site_filter/helper_protocol.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "site_filter/deny_list.h"
#include "tests/support/temp_folder.h"

namespace site_filter {
namespace {

using namespace std::string_literals;
using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

const std::string kLocal = "127.0.0.1 localhost\n";
const std::string kBlockAB =
    "# BEGIN Ostrel Tarvik\n127.0.0.1       a.com\n127.0.0.1       b.com\n# END Ostrel Tarvik\n";

std::string Lines(int count) {
  std::string input;
  for (int i = 0; i < count; ++i) input.append("n").append(std::to_string(i)).append(".com\n");
  return input;
}

struct HelperCase {
  const char* name;
  std::string hosts_before;
  std::string input;
  HelperStatus status;
  const char* line_part;
};

class RunHelperTest : public testing::TestWithParam<HelperCase> {};

TEST_P(RunHelperTest, ChecksTheListBeforeTouchingTheFile) {
  const HelperCase& c = GetParam();
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, c.hosts_before);
  int flushes = 0;
  const HelperAnswer answer = RunHelper(c.input, hosts, [&] {
    ++flushes;
    return std::string();
  });
  EXPECT_EQ(answer.status, c.status);
  EXPECT_NE(answer.line.find(c.line_part), std::string::npos) << answer.line;
  EXPECT_EQ(answer.line.find('\n'), std::string::npos);
  EXPECT_EQ(flushes, c.status == HelperStatus::kWritten ? 1 : 0);
  if (c.status != HelperStatus::kWritten) {
    EXPECT_EQ(FileBytes(hosts), c.hosts_before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunHelperTest,
    testing::Values(HelperCase{"Written", kLocal, "a.com\nb.com\n", HelperStatus::kWritten, "was written"},
                    HelperCase{"EmptyListRemovesBlock", kLocal + kBlockAB, "", HelperStatus::kWritten, "was written"},
                    HelperCase{"FullList", kLocal, Lines(kMaxItems), HelperStatus::kWritten, "was written"},
                    HelperCase{"Oversize", kLocal, std::string(kMaxHelperInput, 'a') + "\n", HelperStatus::kBadInput,
                               "larger than"},
                    HelperCase{"TooManyItems", kLocal, Lines(kMaxItems + 1), HelperStatus::kBadInput,
                               "more than 32767"},
                    HelperCase{"CutShort", kLocal, "a.com\nb.co", HelperStatus::kBadInput, "middle of a line"},
                    HelperCase{"CarriageReturn", kLocal, "a.com\r\n", HelperStatus::kBadInput, "0x0D"},
                    HelperCase{"Nul", kLocal, "a.com\0b.com\n"s, HelperStatus::kBadInput, "0x00"},
                    HelperCase{"Tab", kLocal, "ok.com\na.com\tb.com\n", HelperStatus::kBadInput, "Name 2"},
                    HelperCase{"Delete", kLocal, "a\x7f.com\n", HelperStatus::kBadInput, "0x7F"},
                    HelperCase{"Slash", kLocal, "a.com/x\n", HelperStatus::kBadInput, "\"/\""},
                    HelperCase{"Colon", kLocal, "a.com:80\n", HelperStatus::kBadInput, "\":\""},
                    HelperCase{"Hash", kLocal, "a.com#\n", HelperStatus::kBadInput, "\"#\""},
                    HelperCase{"NoAsciiForm", kLocal, "\xff.com\n", HelperStatus::kBadInput, "international"},
                    HelperCase{"FullWidthHash", kLocal,
                               "a\xef\xbc\x83"
                               "b.com\n",
                               HelperStatus::kBadInput, "\"#\""},
                    HelperCase{"NameTooLong", kLocal, "ok.com\n" + std::string(254, 'a') + "\n",
                               HelperStatus::kBadInput, "Name 2: The name is 254 characters long"},
                    HelperCase{"LabelTooLong", kLocal, "a.com " + std::string(64, 'b') + ".com\n",
                               HelperStatus::kBadInput, "longer than 63"},
                    HelperCase{"DamagedBlock", kLocal + "# END Ostrel Tarvik\n", "a.com\n", HelperStatus::kDamagedBlock,
                               "damaged"}),
    [](const testing::TestParamInfo<HelperCase>& info) { return std::string(info.param.name); });

TEST(RunHelperFileTest, WritesTheBlockAndAddsTheFlushNote) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kLocal);
  const HelperAnswer answer = RunHelper("a.com\nb.com\n", hosts, [] { return std::string("nscd said no."); });
  EXPECT_EQ(answer.status, HelperStatus::kWritten);
  EXPECT_EQ(answer.line, "The hosts file " + hosts + " was written. nscd said no.");
  EXPECT_EQ(FileBytes(hosts), kLocal + kBlockAB);
}

TEST(RunHelperFileTest, ReportsAFailedWrite) {
  TempFolder folder;
  const HelperAnswer answer = RunHelper("a.com\n", folder.Child("gone/hosts"), {});
  EXPECT_EQ(answer.status, HelperStatus::kWriteFailed);
  EXPECT_NE(answer.line.find("No such file or directory"), std::string::npos) << answer.line;
}

TEST(RunHelperFileTest, NeverFollowsALinkInTheWayOfItsTemporaryFile) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  const std::string victim = folder.Child("shadow");
  PutFile(hosts, kLocal);
  PutFile(victim, "root:x:0:\n");
  ASSERT_EQ(symlink(victim.c_str(), folder.Child("trap").c_str()), 0);
  int calls = 0;
  const HelperAnswer answer = RunHelper("a.com\nb.com\n", hosts, {}, [&] {
    return ++calls == 1 ? std::string("trap") : "fresh" + std::to_string(calls);
  });
  EXPECT_EQ(answer.status, HelperStatus::kWritten) << answer.line;
  EXPECT_EQ(FileBytes(victim), "root:x:0:\n");
  EXPECT_EQ(FileBytes(hosts), kLocal + kBlockAB);
  EXPECT_EQ(calls, 2);
}

// A FIFO, a device or a folder in the file's place is refused at once: read,
// it would block the helper or never end.
TEST(RunHelperFileTest, RefusesWhatIsNotARegularFile) {
  TempFolder folder;
  const std::string fifo = folder.Child("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero"), folder.Child("")}) {
    const HelperAnswer answer = RunHelper("a.com\n", path, {});
    EXPECT_EQ(answer.status, HelperStatus::kWriteFailed) << path;
    EXPECT_NE(answer.line.find("not a regular file"), std::string::npos) << answer.line;
  }
}

// The longest list a window can hold fits the helper's input bound.
TEST(HelperInputTest, AFullListOfTheLongestNamesIsTaken) {
  std::string longest;
  while (longest.size() + 63 < kMaxItemLength) longest += std::string(62, 'a') + ".";
  longest += std::string(kMaxItemLength - longest.size(), 'a');
  const std::vector<std::string> items(kMaxItems, longest);
  const std::string input = EncodeHelperInput(items);
  EXPECT_EQ(input.size(), kMaxHelperInput);
  EXPECT_TRUE(ParseHelperInput(input).ok);
}

TEST(HelperInputTest, EncodedListParsesBack) {
  const std::vector<std::string> items = {"a.com", "", " b.com  c.com ",
                                          "b\xc3\xbc"
                                          "cher.de"};
  const HelperRequest request = ParseHelperInput(EncodeHelperInput(items));
  ASSERT_TRUE(request.ok) << request.error;
  EXPECT_EQ(request.items, items);
}

}  // namespace
}  // namespace site_filter
