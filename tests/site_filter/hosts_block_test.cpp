/*
 * Tests the marked block in a hosts file. SplicedFile writes a list into the file: it replaces the
 * one block or appends it after the other lines, removes it for an empty list, and refuses a
 * damaged file. ReadBlockNames gives back the block's state, its item names, and for damage a
 * reason text and kind. DamageNamedIn recovers that kind from the reason once a path is put before
 * it. LineEndOf picks the line end new lines should use, from the file's first line or a fallback.
 */
#include "site_filter/hosts_block.h"
#include "tests/site_filter/support/spliced_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace site_filter {
namespace {

const std::string kBegin = "# BEGIN Ostrel Tarvik";
const std::string kEnd = "# END Ostrel Tarvik";

std::string Block(const std::vector<std::string>& items, const std::string& eol = "\n") {
  std::string block = kBegin + eol;
  for (const std::string& item : items) block += "127.0.0.1       " + item + eol;
  return block + kEnd + eol;
}

// old_content is the file before, items the list to write, and line_end the ending used for lines
// the splice adds.
struct SpliceCase {
  const char* name;
  std::string old_content;
  std::vector<std::string> items;
  std::string line_end;
  std::string expected;
};

class SpliceBlockTest : public testing::TestWithParam<SpliceCase> {};

TEST_P(SpliceBlockTest, KeepsForeignLinesAndPlacesTheBlock) {
  const SpliceCase& c = GetParam();
  // SplicedFile returns no value when the block is damaged; these cases all expect a file.
  const std::optional<std::string> file = site_filter_test::SplicedFile(c.old_content, c.items, c.line_end);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(*file, c.expected);
}

const std::string kLocal = "127.0.0.1 localhost\n::1 localhost ip6-localhost\n";

// A last line without a line end gets "\n" before the block is appended. An empty list removes the
// block, and a file without one is left as it was. A marker counts only as a whole line of exactly
// its text. Leading text or spaces, an extra word, "\r\r\n", or a missing space make it foreign.
// An end marker with no line end after it still closes the block.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpliceBlockTest,
    testing::Values(
        SpliceCase{"EmptyFile", "", {"a.com", "b.com"}, "\n", Block({"a.com", "b.com"})},
        SpliceCase{"AppendedAfterForeignLines", kLocal, {"a.com"}, "\n", kLocal + Block({"a.com"})},
        SpliceCase{"LastLineWithoutLineEnd",
                   "127.0.0.1 localhost",
                   {"a.com"},
                   "\n",
                   "127.0.0.1 localhost\n" + Block({"a.com"})},
        SpliceCase{"ReplacedInTheMiddle",
                   "one\n" + Block({"old.com"}) + "two\n",
                   {"new.com", ""},
                   "\n",
                   "one\n" + Block({"new.com", ""}) + "two\n"},
        SpliceCase{"EmptyListRemovesBlock", "one\n" + Block({"old.com"}) + "two", {}, "\n", "one\ntwo"},
        SpliceCase{"EmptyListWithoutBlockChangesNothing", "one\r\ntwo", {}, "\n", "one\r\ntwo"},
        SpliceCase{
            "EndMarkerAsOpenLastLine", "one\n" + kBegin + "\n" + kEnd, {"a.com"}, "\n", "one\n" + Block({"a.com"})},
        SpliceCase{"CrLfFileAndLineEnd",
                   "one\r\n" + Block({"x.com"}, "\r\n") + "two\r\n",
                   {" a.com  b.com "},
                   "\r\n",
                   "one\r\n" + Block({" a.com  b.com "}, "\r\n") + "two\r\n"},
        SpliceCase{"MarkerLookalikesAreForeign",
                   "# BEGIN Ostrel Tarvik 2\n#END Ostrel Tarvik\n",
                   {"a.com"},
                   "\n",
                   "# BEGIN Ostrel Tarvik 2\n#END Ostrel Tarvik\n" + Block({"a.com"})},
        SpliceCase{"MarkerTextWithinALineIsForeign",
                   "x" + kBegin + "\n  " + kEnd + "\n" + kBegin + "\r\r\n" + kEnd + "x",
                   {"a.com"},
                   "\n",
                   "x" + kBegin + "\n  " + kEnd + "\n" + kBegin + "\r\r\n" + kEnd + "x\n" + Block({"a.com"})}),
    [](const testing::TestParamInfo<SpliceCase>& info) { return std::string(info.param.name); });

// reason_part is a piece of the error text; damage is the kind it must name.
struct DamagedCase {
  const char* name;
  std::string content;
  const char* reason_part;
  BlockDamage damage;
};

class DamagedBlockTest : public testing::TestWithParam<DamagedCase> {};

// A damaged block must be refused by the splice and read as no names at all, so nothing is written
// over it.
TEST_P(DamagedBlockTest, IsRefusedAndNotRead) {
  const DamagedCase& c = GetParam();
  EXPECT_FALSE(site_filter_test::SplicedFile(c.content, {"a.com"}, "\n").has_value());
  const BlockNames names = ReadBlockNames(c.content);
  EXPECT_NE(names.error.find(c.reason_part), std::string::npos) << names.error;
  EXPECT_EQ(names.state, BlockState::kDamaged);
  EXPECT_TRUE(names.names.empty());
  EXPECT_EQ(names.damage, c.damage);
  // The helper passes the reason on as text; the window reads the damage back.
  EXPECT_EQ(DamageNamedIn("/etc/hosts: " + names.error), c.damage);
}

// Texts that carry none of the known reasons, the empty one included, give kUnknown.
TEST(DamageNamedIn, IsUnknownForOtherTexts) {
  EXPECT_EQ(DamageNamedIn(""), BlockDamage::kUnknown);
  EXPECT_EQ(DamageNamedIn("damaged block"), BlockDamage::kUnknown);
}

// A begin marker inside a block counts as a second block, not as nesting.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBlockTest,
    testing::Values(
        DamagedCase{"BeginWithoutEnd", "one\n" + kBegin + "\n127.0.0.1       a.com\n", "no \"# END",
                    BlockDamage::kNoEnd},
        DamagedCase{"EndWithoutBegin", "127.0.0.1       a.com\n" + kEnd + "\n", "no \"# BEGIN", BlockDamage::kNoBegin},
        DamagedCase{"EndBeforeBegin", kEnd + "\n" + kBegin + "\n", "stands before", BlockDamage::kEndFirst},
        DamagedCase{"TwoBlocks", Block({"a.com"}) + Block({"b.com"}), "more than one", BlockDamage::kSeveralBlocks},
        DamagedCase{"NestedBegin", kBegin + "\n" + Block({"a.com"}), "more than one", BlockDamage::kSeveralBlocks}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// The state and names ReadBlockNames must return for the content.
struct ReadCase {
  const char* name;
  std::string content;
  BlockState state;
  std::vector<std::string> names;
};

class ReadBlockNamesTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadBlockNamesTest, GivesTheItemsBack) {
  const ReadCase& c = GetParam();
  const BlockNames read = ReadBlockNames(c.content);
  EXPECT_EQ(read.state, c.state);
  EXPECT_EQ(read.names, c.names);
}

// Items keep their leading, inner and trailing spaces. Inside the block, only lines in the exact
// form that Block writes give a name. A comment, an empty line and a line with one space after the
// address are skipped. A final end marker without a line end still closes the block.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBlockNamesTest,
    testing::Values(ReadCase{"NoBlock", kLocal, BlockState::kNoBlock, {}},
                    ReadCase{"ItemsKeepTheirSpaces",
                             kLocal + Block({"a.com", "", "  b.com c.com "}),
                             BlockState::kFound,
                             {"a.com", "", "  b.com c.com "}},
                    ReadCase{"CrLfLines", Block({"a.com", "b.com"}, "\r\n"), BlockState::kFound, {"a.com", "b.com"}},
                    ReadCase{"OtherLinesInsideAreSkipped",
                             kBegin + "\n# note\n127.0.0.1 short.com\n\n127.0.0.1       kept.com\n" + kEnd,
                             BlockState::kFound,
                             {"kept.com"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The file has no line end after its last line, and both line endings are tried. Each must give
// back the items exactly, empty and spaced ones too.
TEST(BlockRoundTrip, SplicedItemsReadBackUnchanged) {
  const std::vector<std::string> items = {"a.com", "", " b.com  c.com", "xn--bcher-kva.de"};
  for (const char* eol : {"\n", "\r\n"}) {
    const std::optional<std::string> file = site_filter_test::SplicedFile("x y\nz", items, eol);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(ReadBlockNames(*file).names, items) << eol;
  }
}

// The first line decides: a file written on Windows keeps CRLF on Linux, an
// LF-only file keeps LF on Windows; one without a line end takes the fallback.
TEST(LineEndOf, FollowsTheFilesFirstLine) {
  // Only the first line's ending counts; a CR inside that line is not one. Content with no line
  // end at all, empty or one open line, takes the fallback.
  const struct {
    std::string content;
    std::string fallback;
    std::string line_end;
  } cases[] = {
      {"127.0.0.1 localhost\n", "\r\n", "\n"},
      {"127.0.0.1 localhost\r\n", "\n", "\r\n"},
      {"\n", "\r\n", "\n"},
      {"\r\n", "\n", "\r\n"},
      {"a\nb\r\n", "\r\n", "\n"},
      {"a\r\nb\n", "\n", "\r\n"},
      {"a\rb\n", "\r\n", "\n"},  // a CR inside the line is not its end
      {"", "\r\n", "\r\n"},
      {"", "\n", "\n"},
      {"127.0.0.1 localhost", "\r\n", "\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LineEndOf(c.content, c.fallback), c.line_end) << testing::PrintToString(c.content);
}

}  // namespace
}  // namespace site_filter
