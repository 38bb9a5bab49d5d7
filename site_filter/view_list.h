// The deny list as a window's list box shows it, through the window's view.
#pragma once

#include <string>

#include "forms/form_view.h"
#include "site_filter/deny_list.h"

namespace site_filter {

class ViewList final : public ListModel {
 public:
  ViewList(forms::FormView& view, std::string list) : view_(view), list_(std::move(list)) {}

  int Count() const override { return view_.ListCount(list_); }
  std::string ItemAt(int index) const override { return view_.ListItem(list_, index); }
  void Append(const std::string& item) override { view_.AppendListItem(list_, item); }
  void Clear() override;

  // The selected row, -1 when no item is selected.
  int SelectionIndex() const { return view_.ListSelection(list_); }

 private:
  forms::FormView& view_;
  std::string list_;
};

}  // namespace site_filter
