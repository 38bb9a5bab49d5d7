#include "platform/undo_record.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(UndoRecordTest, ReadsBackWhatItHolds) {
  const std::string record = MakeUndoRecord("old\ncontent\n", "new\n");
  const auto read = ReadUndoRecord(record);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->old_content, "old\ncontent\n");
  EXPECT_EQ(read->new_content, "new\n");
  // Anything but a whole record is none of ours.
  for (const std::string& damaged : {record.substr(0, record.size() - 1), record + "x", std::string("ostrel-undo 1 4"),
                                     std::string("ostrel-undo 1 x 4\nabcd"), std::string()}) {
    EXPECT_FALSE(ReadUndoRecord(damaged).has_value()) << damaged;
  }
}

struct LeftCase {
  const char* name;
  std::string file;
  bool left_by_rewrite;
};

class LeftByRewriteTest : public testing::TestWithParam<LeftCase> {};

// The old content "abcdefgh" rewritten in place as "ABCD": every state a
// kill can leave, and files someone else wrote since.
TEST_P(LeftByRewriteTest, TellsARewriteCutShortFromAnotherWriter) {
  const std::string record = MakeUndoRecord("abcdefgh", "ABCD");
  EXPECT_EQ(LeftByRewrite(GetParam().file, *ReadUndoRecord(record)), GetParam().left_by_rewrite);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftByRewriteTest,
    testing::Values(LeftCase{"Old", "abcdefgh", true}, LeftCase{"New", "ABCD", true},
                    LeftCase{"NewNotYetCut", "ABCDefgh", true}, LeftCase{"PartlyWritten", "ABcdefgh", true},
                    LeftCase{"UndoPartlyWritten", "abCDefgh", true}, LeftCase{"Appended", "abcdefgh\nx", false},
                    LeftCase{"EditedByAnother", "abcdXfgh", false}, LeftCase{"Emptied", "", false}),
    [](const testing::TestParamInfo<LeftCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
