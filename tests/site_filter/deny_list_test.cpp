/*
 * Checks that ShowNames replaces a DenyList's items exactly as given, and that CheckNewItem tests
 * the list bound before the item's own rules.
 */
#include "site_filter/deny_list.h"

#include <gtest/gtest.h>

#include "support/list_items.h"

namespace site_filter {
namespace {

using site_filter_test::ItemsOf;

TEST(DenyListTest, ShowsNamesAsGivenInOrderWithDuplicates) {
  DenyList list;
  list.Append("old.com");
  // The earlier "old.com" must be gone afterwards, while the empty name, padded name and duplicate
  // stay untouched.
  ShowNames(list, {"b.com", "", " a.com ", "b.com"});
  EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"b.com", "", " a.com ", "b.com"}));
}

TEST(DenyListTest, ANewItemIsCheckedAgainstTheListBoundThenItsRules) {
  EXPECT_TRUE(CheckNewItem(0, "a.com").ok());
  // An embedded newline is refused as a control character even with the list far from full.
  EXPECT_EQ(CheckNewItem(3, "a.com\n127.0.0.1 bank.com").error, ItemError::kControlCharacter);
  EXPECT_TRUE(CheckNewItem(kMaxItems - 1, "b.com").ok());
  // At kMaxItems the list is full; the message must quote 32767.
  const ItemCheck full = CheckNewItem(kMaxItems, "b.com");
  EXPECT_EQ(full.error, ItemError::kListFull);
  EXPECT_NE(full.message.find("32767"), std::string::npos) << full.message;
}

}  // namespace
}  // namespace site_filter
