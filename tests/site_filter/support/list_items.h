#pragma once

#include <string>
#include <vector>

#include "site_filter/deny_list.h"

namespace site_filter_test {

// What the list shows, in order.
inline std::vector<std::string> ItemsOf(const site_filter::ListModel& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list.ItemAt(i));
  return items;
}

}  // namespace site_filter_test
