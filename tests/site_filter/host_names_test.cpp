/*
 * Covers HostNames, which reads its first names from a text shared through shared_ptr and keeps
 * names added later as its own. One test checks that names read from a block outlive the string
 * they came from, and that a copy's changes stay its own. The other checks that empty names are
 * kept and places outside the shared text are left out.
 */
#include "site_filter/host_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "site_filter/hosts_block.h"

namespace site_filter {
namespace {

TEST(HostNamesTest, NamesReadBackOutliveTheTextTheyWereReadFrom) {
  BlockNames block;
  {
    std::string content =
        std::string(kBeginMarker) + "\n127.0.0.1       a.com\n127.0.0.1       b.com\n" + std::string(kEndMarker) + "\n";
    block = ReadBlockNames(std::make_shared<const std::string>(std::move(content)));
  }
  // Copying, then changing both sides, shows the two lists share no changes.
  HostNames copy = block.names;
  copy.push_back("c.com");
  copy.erase(std::find(copy.begin(), copy.end(), "a.com"));
  block.names.erase(block.names.begin());
  block.names.erase(block.names.begin());
  EXPECT_EQ(copy, (HostNames{"b.com", "c.com"}));
  EXPECT_TRUE(block.names.empty()) << "the copy's changes are its own";
  EXPECT_EQ(std::vector<std::string>(copy.begin(), copy.end()), (std::vector<std::string>{"b.com", "c.com"}));
}

TEST(HostNamesTest, KeepsEmptyNamesAndNamesAddedAfterTheSharedText) {
  const auto text = std::make_shared<const std::string>("ab");
  // Only the first two places yield names, "ab" and the empty one. The last two reach past the
  // two-byte text and are dropped.
  HostNames names(text, {{0, 2}, {2, 0}, {1, 5}, {3, 0}});
  EXPECT_EQ(names, (HostNames{"ab", ""})) << "a place beyond the text is left out";
  names.push_back("");
  names.push_back("cd");
  EXPECT_EQ(names, (HostNames{"ab", "", "", "cd"}));
  // end() names no element, so this erase leaves all four names.
  names.erase(names.end());
  EXPECT_EQ(names.size(), 4U) << "erasing at the end erases nothing";
  // After clear, new names can be pushed onto an empty list.
  names.clear();
  names.push_back("e");
  EXPECT_EQ(names, (HostNames{"e"}));
}

}  // namespace
}  // namespace site_filter
