#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "site_filter/host_names.h"
#include "site_filter/item_rules.h"

namespace site_filter {

// Positions and counts are 16-bit signed values in the window's list.
inline constexpr int kMaxItems = 32767;

// What the deny list needs of the list that shows it: the window implements it
// over its list widget, tests use DenyList.
class ListModel {
 public:
  virtual ~ListModel() = default;
  virtual int Count() const = 0;
  virtual std::string ItemAt(int index) const = 0;
  virtual void Append(const std::string& item) = 0;
  virtual void Clear() = 0;
};

// The deny list held in memory, in insertion order.
class DenyList final : public ListModel {
 public:
  int Count() const override;
  std::string ItemAt(int index) const override;
  void Append(const std::string& item) override;
  void Clear() override;

 private:
  std::vector<std::string> items_;
};

// Checks `item` as a new name on a list of `count` names: the list's bound,
// then the item's own rules.
ItemCheck CheckNewItem(int count, std::string_view item);

// Shows the block's `names` in the list, in order, in place of what it showed;
// an international name in its Unicode form (ListedName).
void ShowNames(ListModel& list, const HostNames& names);

}  // namespace site_filter
