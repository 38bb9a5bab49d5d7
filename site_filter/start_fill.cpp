/*
 * Builds the list that the window shows at start. The nine default names go in first, then the
 * names an earlier run added to the hosts file's block. Each line of that block the list could not
 * take is collected and returned. Nothing is written here.
 */
#include "site_filter/start_fill.h"

#include <algorithm>

#include "platform/whole_files.h"
#include "site_filter/default_names.h"
#include "site_filter/hosts_block.h"
#include "site_filter/hosts_writer.h"

namespace site_filter {

// Each default name removes only its first match, and the remaining names keep their order. For
// example, block names {a, d, d}, where d is a default, give {a, d}: a default written twice keeps
// one copy as an addition.
std::vector<std::string> EarlierAdditions(const std::vector<std::string>& block_names) {
  std::vector<std::string> additions = block_names;
  for (const std::string_view name : kDefaultNames) {
    const auto found = std::find(additions.begin(), additions.end(), name);
    if (found != additions.end()) additions.erase(found);
  }
  return additions;
}

std::vector<std::string> FillAtStart(ListModel& list, const std::string& path) {
  std::vector<std::string> dropped;
  // The defaults are added first so they hold the first rows. Their AddItem results are ignored.
  for (const std::string_view name : kDefaultNames) AddItem(list, name);
  // An unreadable or damaged file gives no earlier names; the write reports it.
  const platform::WholeFile file = platform::ReadWholeFile(path, HostsFileRules());
  const BlockNames block = ReadBlockNames(file.content);
  // Lines of another form are reported exactly as they stood in the block.
  for (const std::string& line : block.foreign_lines) dropped.push_back(line);
  for (const std::string& name : EarlierAdditions(block.names)) {
    // A name the list refuses, or one past its bound, gets kLinePrefix put back in front, so it is
    // reported in the same line form as the foreign lines.
    if (!AddItem(list, name).ok()) dropped.push_back(std::string(kLinePrefix) + name);
  }
  return dropped;
}

}  // namespace site_filter
