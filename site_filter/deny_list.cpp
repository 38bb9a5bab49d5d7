/*
 * Keeps the deny list as an ordered vector behind the ListModel interface and gives the two list
 * operations every caller shares: checking a new name against the list's bound before its own
 * rules, and refilling a list with the block's names.
 */
#include "site_filter/deny_list.h"

#include "site_filter/listed_name.h"

namespace site_filter {

int DenyList::Count() const { return static_cast<int>(items_.size()); }

std::string DenyList::ItemAt(int index) const {
  // An index outside 0..Count()-1 gives an empty string rather than failing.
  if (index < 0 || index >= Count()) return {};
  return items_[static_cast<std::size_t>(index)];
}

void DenyList::Append(const std::string& item) { items_.push_back(item); }

void DenyList::Clear() { items_.clear(); }

// The bound is tested first, so on a full list a name is refused for the count even when it would
// also fail ValidateItem.
ItemCheck CheckNewItem(int count, std::string_view item) {
  if (count >= kMaxItems) {
    ItemCheck full;
    full.error = ItemError::kListFull;
    full.message = "The list already holds " + std::to_string(kMaxItems) + " names; remove one before adding another.";
    return full;
  }
  return ValidateItem(item);
}

// The list is cleared before refilling, so it ends up holding exactly the block's names, in their
// order.
void ShowNames(ListModel& list, const HostNames& names) {
  list.Clear();
  // One string the length of the longest name serves every name.
  std::string item;
  for (const std::string_view name : names) {
    item.assign(name);
    list.Append(ListedName(item));
  }
}

}  // namespace site_filter
