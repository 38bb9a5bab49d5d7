/*
 * Turns each list change into a hosts edit and takes back what was written. Plan puts a fill ahead
 * of every edit until some write succeeds, and Take records that success in filled_, so the two
 * must alternate.
 */
#include "site_filter/list_editor.h"

#include "site_filter/default_names.h"

namespace site_filter {

HostsWriter FileHostsWriter(std::string path) {
  return [path = std::move(path)](const HostsEdit& edit) { return EditHostsFile(path, edit); };
}

PlannedEdit ListEditor::Plan(EditStep step) {
  planned_start_ = step.kind == EditKind::kFill;
  HostsEdit edit;
  // Until a write succeeds, an add becomes [fill, add], so the block is never written without the
  // default names.
  if (!filled_ && step.kind != EditKind::kFill) edit.push_back({EditKind::kFill, {}});
  edit.push_back(std::move(step));
  return {std::move(edit), {}};
}

PlannedEdit ListEditor::PlanStart() { return Plan({EditKind::kFill, {}}); }

PlannedEdit ListEditor::PlanAdd(const std::string& name) {
  const ItemCheck check = CheckNewItem(list_.Count(), name);
  if (!check.ok()) {
    PlannedEdit refused;
    refused.result.error = WriteError::kRefusedItem;
    refused.result.item_error = check.error;
    refused.result.reason = refused.result.message = check.message;
    return refused;
  }
  return Plan({EditKind::kAdd, name});
}

PlannedEdit ListEditor::PlanRemove(int index) {
  // An index out of range plans no edit, and its result reports success.
  if (index < 0 || index >= list_.Count()) return {};
  return Plan({EditKind::kRemove, list_.ItemAt(index)});
}

StartResult ListEditor::Take(EditResult written) {
  if (written.ok()) {
    filled_ = true;
    ShowNames(list_, written.names);
  } else if (planned_start_) {
    ShowNames(list_, {kDefaultNames.begin(), kDefaultNames.end()});
  }
  StartResult result{std::move(written.write), {}};
  if (planned_start_) result.dropped = std::move(written.dropped);
  return result;
}

}  // namespace site_filter
