/*
 * Rewrites a hosts file's block to a fixed list through the same validated change path an edit
 * takes.
 */
#include "support/write_list.h"

namespace site_filter_test {

using namespace site_filter;

WriteResult WriteList(const std::string& path, const std::vector<std::string>& items,
                      const TemporaryNameSource& names) {
  // The change ignores the names already in the block and replaces them. The first invalid item
  // clears every name and carries its refusal.
  const auto change = [&items](BlockNames) {
    EditApplied applied;
    for (const std::string& item : items) {
      ItemCheck check = ValidateItem(item);
      if (!check.ok()) {
        applied.refused = std::move(check);
        applied.names.clear();
        return applied;
      }
      applied.names.push_back(std::move(check.hosts_text));
    }
    return applied;
  };
  return ChangeHostsFile(path, change, names).write;
}

}  // namespace site_filter_test
