/*
 * Tests ApplyEdit, which applies an edit's steps in order to a block's current names. It returns
 * the new names, a refusal, and the lines a fill had to drop. A fill puts the default names first
 * and keeps earlier names after them. Adds store the hosts form and keep duplicates. A remove
 * matches a typed or hosts form and takes only the first match.
 */
#include "site_filter/hosts_edit.h"

#include <gtest/gtest.h>

#include "site_filter/default_names.h"
#include "site_filter/deny_list.h"

namespace site_filter {
namespace {

// The first default name, used to show that a fill does not list it twice.
const std::string kD0(kDefaultNames[0]);

// The block before the edit, where an empty list stands for a file with no block. refused is the
// expected refusal; names is checked only when there is none.
struct EditCase {
  const char* name;
  std::vector<std::string> block;
  HostsEdit edit;
  std::vector<std::string> names;  // afterwards
  ItemError refused;
};

class ApplyEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(ApplyEditTest, ChangesTheBlockAsItIsNow) {
  const EditCase& c = GetParam();
  BlockNames block;
  // Chooses the block state from the list, so an empty list also tests an edit on a file with no
  // block.
  block.state = c.block.empty() ? BlockState::kNoBlock : BlockState::kFound;
  block.names = c.block;
  const EditApplied applied = ApplyEdit(block, c.edit);
  EXPECT_EQ(applied.refused.error, c.refused) << applied.refused.message;
  // A refused edit's names are not compared.
  if (c.refused == ItemError::kNone) {
    EXPECT_EQ(applied.names, c.names);
  }
}

std::vector<std::string> DefaultsAnd(std::vector<std::string> more) {
  std::vector<std::string> names(kDefaultNames.begin(), kDefaultNames.end());
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// "faß.de" is stored as "xn--fa-hia.de", and removing by the typed form finds that entry. A fill
// drops kD0 from the earlier names, since it is already among the defaults, and keeps x.com before
// y.com. A remove of a name that is absent leaves the list unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyEditTest,
    testing::Values(
        EditCase{"AddKeepsOthersNames", {"other.com"}, {{EditKind::kAdd, "mine.com"}}, {"other.com", "mine.com"}, {}},
        EditCase{"AddKeepsDuplicates", {"a.com"}, {{EditKind::kAdd, "a.com"}}, {"a.com", "a.com"}, {}},
        EditCase{"AddWritesTheHostsForm", {}, {{EditKind::kAdd, "faß.de"}}, {"xn--fa-hia.de"}, {}},
        EditCase{"AddRefused", {"a.com"}, {{EditKind::kAdd, "a.com/x"}}, {}, ItemError::kSlash},
        EditCase{"RemoveTakesTheFirstOnly",
                 {"a.com", "b.com", "a.com"},
                 {{EditKind::kRemove, "a.com"}},
                 {"b.com", "a.com"},
                 {}},
        EditCase{"RemoveByTypedForm", {"xn--fa-hia.de", "b.com"}, {{EditKind::kRemove, "faß.de"}}, {"b.com"}, {}},
        EditCase{"RemoveOfANameAlreadyGone", {"b.com"}, {{EditKind::kRemove, "a.com"}}, {"b.com"}, {}},
        EditCase{"FillOfAnEmptyFile", {}, {{EditKind::kFill, {}}}, DefaultsAnd({}), {}},
        EditCase{"FillKeepsEarlierAdditions",
                 {"x.com", kD0, "y.com"},
                 {{EditKind::kFill, {}}},
                 DefaultsAnd({"x.com", "y.com"}),
                 {}},
        EditCase{"FillThenAdd",
                 {"x.com"},
                 {{EditKind::kFill, {}}, {EditKind::kAdd, "y.com"}},
                 DefaultsAnd({"x.com", "y.com"}),
                 {}},
        EditCase{
            "FillThenRemove", {"x.com"}, {{EditKind::kFill, {}}, {EditKind::kRemove, "x.com"}}, DefaultsAnd({}), {}}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// The fill drops a foreign line inside the block and a name it cannot take. Each is reported as
// its text: the foreign line as it stood, then the name as its full hosts line.
TEST(ApplyEditFillTest, NamesTheLinesItCannotTake) {
  BlockNames block;
  block.state = BlockState::kFound;
  block.names = {"ok.com", "bad.com/x"};
  block.foreign_lines = {"10.0.0.5 intranet"};
  const EditApplied applied = ApplyEdit(block, {{EditKind::kFill, {}}});
  EXPECT_EQ(applied.names, DefaultsAnd({"ok.com"}));
  EXPECT_EQ(applied.dropped, (std::vector<std::string>{"10.0.0.5 intranet", "127.0.0.1       bad.com/x"}));
}

// kMaxItems entries fill the list even when they are all the same name, so one more add is refused
// as kListFull.
TEST(ApplyEditTest, AddToAFullListIsRefused) {
  BlockNames block;
  block.state = BlockState::kFound;
  block.names = std::vector<std::string>(kMaxItems, "a.com");
  EXPECT_EQ(ApplyEdit(block, {{EditKind::kAdd, "b.com"}}).refused.error, ItemError::kListFull);
}

}  // namespace
}  // namespace site_filter
