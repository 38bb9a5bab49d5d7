#include "site_filter/list_editor.h"

#include "site_filter/default_names.h"

namespace site_filter {

HostsWriter FileHostsWriter(std::string path) {
  return [path = std::move(path)](const HostsEdit& edit) { return EditHostsFile(path, edit); };
}

EditResult ListEditor::Apply(EditStep step) {
  HostsEdit edit;
  if (!filled_ && step.kind != EditKind::kFill) edit.push_back({EditKind::kFill, {}});
  edit.push_back(std::move(step));
  EditResult result = write_(edit);
  if (result.ok()) {
    filled_ = true;
    ShowNames(list_, result.names);
  }
  return result;
}

StartResult ListEditor::Start() {
  EditResult result = Apply({EditKind::kFill, {}});
  if (!result.ok()) ShowNames(list_, {kDefaultNames.begin(), kDefaultNames.end()});
  return {std::move(result.write), std::move(result.dropped)};
}

WriteResult ListEditor::Add(const std::string& name) {
  const ItemCheck check = CheckNewItem(list_.Count(), name);
  if (!check.ok()) {
    WriteResult refused;
    refused.error = WriteError::kRefusedItem;
    refused.item_error = check.error;
    refused.reason = refused.message = check.message;
    return refused;
  }
  return Apply({EditKind::kAdd, name}).write;
}

WriteResult ListEditor::Remove(int index) {
  if (index < 0 || index >= list_.Count()) return {};
  return Apply({EditKind::kRemove, list_.ItemAt(index)}).write;
}

}  // namespace site_filter
