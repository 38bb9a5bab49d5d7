#include "site_filter/deny_list.h"

#include <gtest/gtest.h>

namespace site_filter {
namespace {

TEST(DenyListTest, KeepsItemsAsEnteredInOrderWithDuplicates) {
  DenyList list;
  for (const char* item : {"b.com", "", " a.com ", "b.com"}) ASSERT_TRUE(AddItem(list, item).ok());
  EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"b.com", "", " a.com ", "b.com"}));
  ASSERT_TRUE(RemoveItem(list, 1));
  EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"b.com", " a.com ", "b.com"}));
}

TEST(DenyListTest, RemoveOutsideTheListChangesNothing) {
  DenyList list;
  AddItem(list, "a.com");
  for (const int index : {-1, 1, 5}) EXPECT_FALSE(RemoveItem(list, index)) << index;
  EXPECT_EQ(list.Count(), 1);
}

TEST(DenyListTest, RefusedItemIsNotAppended) {
  DenyList list;
  const ItemCheck check = AddItem(list, "a.com\n127.0.0.1 bank.com");
  EXPECT_EQ(check.error, ItemError::kControlCharacter);
  EXPECT_EQ(list.Count(), 0);
}

TEST(DenyListTest, HoldsAtMost32767Items) {
  DenyList list;
  for (int i = 0; i < kMaxItems; ++i) ASSERT_TRUE(AddItem(list, "a.com").ok()) << i;
  const ItemCheck full = AddItem(list, "b.com");
  EXPECT_EQ(full.error, ItemError::kListFull);
  EXPECT_NE(full.message.find("32767"), std::string::npos) << full.message;
  EXPECT_EQ(list.Count(), 32767);
  EXPECT_EQ(list.ItemAt(32766), "a.com");
}

}  // namespace
}  // namespace site_filter
