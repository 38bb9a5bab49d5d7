// The deny list as the window's list box shows it.
#pragma once

#include "site_filter/deny_list.h"

class QListWidget;

namespace site_filter {

class ListWidgetModel final : public ListModel {
 public:
  explicit ListWidgetModel(QListWidget& list) : list_(list) {}

  int Count() const override;
  std::string ItemAt(int index) const override;
  void Append(const std::string& item) override;
  void Clear() override;

  // The selected row, -1 when no item is selected.
  int SelectionIndex() const;

 private:
  QListWidget& list_;
};

}  // namespace site_filter
