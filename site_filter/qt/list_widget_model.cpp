#include "site_filter/qt/list_widget_model.h"

#include <QListWidget>

namespace site_filter {

int ListWidgetModel::Count() const { return list_.count(); }

std::string ListWidgetModel::ItemAt(int index) const { return list_.item(index)->text().toStdString(); }

void ListWidgetModel::Append(const std::string& item) { list_.addItem(QString::fromStdString(item)); }

void ListWidgetModel::Clear() { list_.clear(); }

int ListWidgetModel::SelectionIndex() const {
  // The current row alone is no selection: the list sets it on gaining focus.
  const QList<QListWidgetItem*> selected = list_.selectedItems();
  return selected.isEmpty() ? -1 : list_.row(selected.front());
}

}  // namespace site_filter
