/*
 * Checks the text protocol of the hosts helper. RunHelper reads an edit as step lines closed by an
 * "end" line, checks all of it before it opens the hosts file, and answers with a status and text.
 * A refusal is one line and leaves the file byte for byte as it was. A write calls the flush
 * callback once and ends the answer with an "end" line. Other tests cover the written bytes,
 * failed writes, paths that are not regular files, and a temporary name taken by a link. They also
 * check that EncodeHelperInput and ParseHelperInput round-trip, and when ParseHelperOutput calls
 * an answer whole.
 */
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

// A foreign line that lies outside the block and must survive every write.
const std::string kLocal = "127.0.0.1 localhost\n";
const std::string kBlockAB =
    "# BEGIN Ostrel Tarvik\n127.0.0.1       a.com\n127.0.0.1       b.com\n# END Ostrel Tarvik\n";

// Joins count copies of text; a count of zero or less gives an empty string.
std::string Repeat(std::string_view text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out.append(text);
  return out;
}

// Four labels of forty "ä": 163 characters as typed, 323 bytes, and an ASCII
// form of 187 characters.
const std::string kLongInternational =
    Repeat("\xc3\xa4", 40) + "." + Repeat("\xc3\xa4", 40) + "." + Repeat("\xc3\xa4", 40) + "." + Repeat("\xc3\xa4", 40);

// One parameterised run. hosts_before is what the file holds beforehand, input is the exact bytes
// sent, and line_part is a piece the first answer line must contain.
struct HelperCase {
  const char* name;
  std::string hosts_before;
  std::string input;
  HelperStatus status;
  const char* line_part;
};

class RunHelperTest : public testing::TestWithParam<HelperCase> {};

// A refused edit must leave the file unchanged and never flush; a written one must flush once and
// close its answer with "end".
TEST_P(RunHelperTest, ChecksTheEditBeforeTouchingTheFile) {
  const HelperCase& c = GetParam();
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, c.hosts_before);
  int flushes = 0;
  // The flush callback counts its calls. Its empty return adds no note to the answer's first line.
  const HelperAnswer answer = RunHelper(c.input, hosts, [&] {
    ++flushes;
    return std::string();
  });
  // Takes the text up to the first line end, or all of it when there is none, since substr with
  // npos runs to the end.
  const std::string line = answer.text.substr(0, answer.text.find('\n'));
  EXPECT_EQ(answer.status, c.status);
  EXPECT_NE(line.find(c.line_part), std::string::npos) << line;
  // Flushing belongs to writing: exactly one call after kWritten, none after any refusal.
  EXPECT_EQ(flushes, c.status == HelperStatus::kWritten ? 1 : 0);
  // A refusal must be a single line, so text beyond it would mean a second line.
  if (c.status != HelperStatus::kWritten) {
    EXPECT_EQ(answer.text, line + "\n") << "a refusal is one line";
    EXPECT_EQ(FileBytes(hosts), c.hosts_before);
  } else {
    // A written answer must close with its end line, the mark ParseHelperOutput needs to call an
    // answer whole.
    EXPECT_TRUE(answer.text.ends_with("\nend\n")) << answer.text;
  }
}

// "add " with an empty name is accepted, but "add" with no space is not a step, and "remove " with
// no name is refused. Oversize sends kMaxHelperInput letters plus nine bytes of step and end text,
// so it passes the bound. NameTooLong and InternationalNameTooLong both reach 254 characters: 254
// letters, and 163 typed characters plus 91 more "ä". LabelTooLong puts a 64-letter label after a
// space, so each name in an item is checked label by label. A lone end marker makes the block
// damaged.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunHelperTest,
    testing::Values(
        HelperCase{"Added", kLocal, "add b.com\nend\n", HelperStatus::kWritten, "was written"},
        HelperCase{"FillThenAdd", kLocal, "fill\nadd b.com\nend\n", HelperStatus::kWritten, "was written"},
        HelperCase{"RemoveOfAGoneName", kLocal + kBlockAB, "remove c.com\nend\n", HelperStatus::kWritten,
                   "was written"},
        HelperCase{"AnEmptyNameIsTheWindowsEmptyItem", kLocal, "add \nend\n", HelperStatus::kWritten, "was written"},
        // Lengths count characters as typed, and the ASCII form's.
        HelperCase{"LongInternationalName", kLocal, "add " + kLongInternational + "\nend\n", HelperStatus::kWritten,
                   "was written"},
        // Input that is not a whole edit: nothing is guessed.
        HelperCase{"ClosedInput", kLocal + kBlockAB, "", HelperStatus::kBadInput, "input is empty"},
        HelperCase{"NoEndLine", kLocal + kBlockAB, "add c.com\n", HelperStatus::kBadInput, "no end line"},
        HelperCase{"CutMidLine", kLocal + kBlockAB, "add c.co", HelperStatus::kBadInput, "middle of a line"},
        HelperCase{"CutBeforeEnd", kLocal + kBlockAB, "add c.com\nen", HelperStatus::kBadInput, "middle of a line"},
        HelperCase{"EndOnly", kLocal + kBlockAB, "end\n", HelperStatus::kBadInput, "no step"},
        HelperCase{"EmptyLine", kLocal, "\nend\n", HelperStatus::kBadInput, "Line 1: an empty line"},
        HelperCase{"EmptyLineAfterAStep", kLocal, "fill\n\nend\n", HelperStatus::kBadInput, "Line 2: an empty line"},
        HelperCase{"LinesAfterTheEnd", kLocal, "add c.com\nend\nadd d.com\nend\n", HelperStatus::kBadInput,
                   "after its end line"},
        HelperCase{"UnknownStep", kLocal, "replace a.com\nend\n", HelperStatus::kBadInput, "not a step"},
        HelperCase{"BareAdd", kLocal, "add\nend\n", HelperStatus::kBadInput, "not a step"},
        HelperCase{"RemoveWithoutName", kLocal, "remove \nend\n", HelperStatus::kBadInput, "no name to remove"},
        HelperCase{"TooManySteps", kLocal, "fill\nadd a.com\nadd b.com\nend\n", HelperStatus::kBadInput,
                   "more than 2 steps"},
        HelperCase{"Oversize", kLocal, "add " + std::string(kMaxHelperInput, 'a') + "\nend\n", HelperStatus::kBadInput,
                   "larger than"},
        // Names the window refuses.
        HelperCase{"CarriageReturn", kLocal, "add a.com\r\nend\n", HelperStatus::kBadInput, "0x0D"},
        HelperCase{"Nul", kLocal, "add a.com\0b.com\nend\n"s, HelperStatus::kBadInput, "0x00"},
        HelperCase{"Tab", kLocal, "add a.com\tb.com\nend\n", HelperStatus::kBadInput, "Line 1"},
        HelperCase{"Delete", kLocal, "add a\x7f.com\nend\n", HelperStatus::kBadInput, "0x7F"},
        HelperCase{"Slash", kLocal, "add a.com/x\nend\n", HelperStatus::kBadInput, "\"/\""},
        HelperCase{"Colon", kLocal, "add a.com:80\nend\n", HelperStatus::kBadInput, "\":\""},
        HelperCase{"Hash", kLocal, "add a.com#\nend\n", HelperStatus::kBadInput, "\"#\""},
        HelperCase{"NoAsciiForm", kLocal, "add \xff.com\nend\n", HelperStatus::kBadInput, "international"},
        // Look-alikes of "/", ":" and "#": full-width, small, fraction and division slash.
        HelperCase{"FullWidthHash", kLocal,
                   "add a\xef\xbc\x83"
                   "b.com\nend\n",
                   HelperStatus::kBadInput, "\"#\""},
        HelperCase{"FullWidthSolidus", kLocal, "add www.example.com\xef\xbc\x8fpage\nend\n", HelperStatus::kBadInput,
                   "\"/\""},
        HelperCase{"SmallColon", kLocal,
                   "add www.example.com\xef\xb9\x95"
                   "80\nend\n",
                   HelperStatus::kBadInput, "\":\""},
        HelperCase{"SmallNumberSign", kLocal,
                   "add a\xef\xb9\x9f"
                   "b.com\nend\n",
                   HelperStatus::kBadInput, "\"#\""},
        HelperCase{"FractionSlash", kLocal, "add www.example.com\xe2\x81\x84page\nend\n", HelperStatus::kBadInput,
                   "FRACTION SLASH"},
        HelperCase{"DivisionSlash", kLocal, "add www.example.com\xe2\x88\x95page\nend\n", HelperStatus::kBadInput,
                   "DIVISION SLASH"},
        HelperCase{"NameTooLong", kLocal, "add " + std::string(254, 'a') + "\nend\n", HelperStatus::kBadInput,
                   "Line 1: The name is 254 characters long"},
        HelperCase{"InternationalNameTooLong", kLocal, "add " + kLongInternational + Repeat("\xc3\xa4", 91) + "\nend\n",
                   HelperStatus::kBadInput, "The name is 254 characters long"},
        HelperCase{"LabelTooLong", kLocal, "add a.com " + std::string(64, 'b') + ".com\nend\n", HelperStatus::kBadInput,
                   "longer than 63"},
        HelperCase{"DamagedBlock", kLocal + "# END Ostrel Tarvik\n", "add a.com\nend\n", HelperStatus::kDamagedBlock,
                   "damaged"}),
    [](const testing::TestParamInfo<HelperCase>& info) { return std::string(info.param.name); });

// The answer's first line names the file and appends the flush note. Then comes one "name" line
// per name now in the block, and the end line. The block is appended after the foreign line.
TEST(RunHelperFileTest, WritesTheBlockAndAddsTheFlushNote) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kLocal);
  const HelperAnswer answer =
      RunHelper("add a.com\nadd b.com\nend\n", hosts, [] { return std::string("nscd said no."); });
  EXPECT_EQ(answer.status, HelperStatus::kWritten);
  // Shows the exact answer format the window parses back below.
  EXPECT_EQ(answer.text, "The hosts file " + hosts + " was written. nscd said no.\nname a.com\nname b.com\nend\n");
  EXPECT_EQ(FileBytes(hosts), kLocal + kBlockAB);
  const HelperReport report = ParseHelperOutput(answer.text);
  EXPECT_TRUE(report.whole);
  EXPECT_EQ(report.names, (std::vector<std::string>{"a.com", "b.com"}));
}

// The hosts path lies in a folder that does not exist, so the write step fails. Its text carries
// the system's error message.
TEST(RunHelperFileTest, ReportsAFailedWrite) {
  TempFolder folder;
  const HelperAnswer answer = RunHelper("add a.com\nend\n", folder.Child("gone/hosts"), {});
  EXPECT_EQ(answer.status, HelperStatus::kWriteFailed);
  EXPECT_NE(answer.text.find("No such file or directory"), std::string::npos) << answer.text;
}

// The fourth argument hands out temporary file names. The first one it gives is a symbolic link to
// another file.
TEST(RunHelperFileTest, NeverFollowsALinkInTheWayOfItsTemporaryFile) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  const std::string victim = folder.Child("shadow");
  PutFile(hosts, kLocal);
  PutFile(victim, "root:x:0:\n");
  // Places the link under the first name the helper will ask for, beside the hosts file.
  ASSERT_EQ(symlink(victim.c_str(), folder.Child("trap").c_str()), 0);
  int calls = 0;
  const HelperAnswer answer = RunHelper("add a.com\nadd b.com\nend\n", hosts, {}, [&] {
    // The first call gives "trap"; later calls give "fresh2", "fresh3" and so on.
    return ++calls == 1 ? std::string("trap") : "fresh" + std::to_string(calls);
  });
  EXPECT_EQ(answer.status, HelperStatus::kWritten) << answer.text;
  EXPECT_EQ(FileBytes(victim), "root:x:0:\n");
  EXPECT_EQ(FileBytes(hosts), kLocal + kBlockAB);
  // Two calls show the helper met the link, asked for a second name and wrote there, and the
  // link's target kept its bytes.
  EXPECT_EQ(calls, 2);
}

// A FIFO, a device or a folder in the file's place is refused at once: read,
// it would block the helper or never end.
TEST(RunHelperFileTest, RefusesWhatIsNotARegularFile) {
  TempFolder folder;
  const std::string fifo = folder.Child("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // Tries a FIFO, a character device and the folder itself, through Child(""), each as the hosts
  // path.
  for (const std::string& path : {fifo, std::string("/dev/zero"), folder.Child("")}) {
    const HelperAnswer answer = RunHelper("add a.com\nend\n", path, {});
    EXPECT_EQ(answer.status, HelperStatus::kWriteFailed) << path;
    EXPECT_NE(answer.text.find("not a regular file"), std::string::npos) << answer.text;
  }
}

// The longest edit a window can send, 253 characters of four bytes each,
// fits the helper's input bound.
TEST(HelperInputTest, TheLongestEditFitsTheBound) {
  // With kMaxItemLength at 253, the name alone is 1012 bytes. The fill line, the remove step and
  // the end line must still fit within kMaxHelperInput.
  const std::string longest = Repeat("\xf0\x9f\x98\x80", static_cast<int>(kMaxItemLength));
  EXPECT_LE(EncodeHelperInput({{EditKind::kFill, {}}, {EditKind::kRemove, longest}}).size(), kMaxHelperInput);
}

// Every edit the window sends reads back as sent.
TEST(HelperInputTest, EncodedEditsParseBack) {
  // The edits include an empty name, spaces around and between names, and the long international
  // name. Each must come back byte for byte.
  for (const HostsEdit& edit :
       {HostsEdit{{EditKind::kFill, {}}}, HostsEdit{{EditKind::kFill, {}}, {EditKind::kRemove, "www.pornhub.com"}},
        HostsEdit{{EditKind::kAdd, " b.com  c.com "}},
        HostsEdit{{EditKind::kFill, {}}, {EditKind::kAdd, kLongInternational}}}) {
    const std::string input = EncodeHelperInput(edit);
    const HelperRequest request = ParseHelperInput(input);
    // Stops here when the step counts differ, so the loop below never indexes past the parsed
    // steps. It prints the parse error.
    ASSERT_EQ(request.edit.size(), edit.size()) << request.error;
    for (std::size_t i = 0; i < edit.size(); ++i) {
      EXPECT_EQ(request.edit[i].kind, edit[i].kind);
      EXPECT_EQ(request.edit[i].name, edit[i].name);
    }
  }
}

// An answer that stops before its end line was cut short, whatever it held.
TEST(HelperOutputTest, IsWholeOnlyWithItsEndLine) {
  // A "dropped" line yields its rest, here "# x", in the report's dropped list.
  EXPECT_TRUE(ParseHelperOutput("written\nname a.com\ndropped # x\nend\n").whole);
  EXPECT_EQ(ParseHelperOutput("written\nname a.com\ndropped # x\nend\n").dropped, std::vector<std::string>{"# x"});
  // Not whole: no end line, an end line missing its line end, lines after the end, or a line of
  // unknown kind before it.
  for (const char* cut : {"", "written\n", "written\nname a.com\n", "written\nname a.com\nend",
                          "written\nend\nname b.com\n", "written\nsomething\nend\n"}) {
    EXPECT_FALSE(ParseHelperOutput(cut).whole) << cut;
  }
}

}  // namespace
}  // namespace site_filter
