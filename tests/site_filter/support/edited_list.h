// A window's list and its editor without the window: each change planned,
// written at once on the test's thread with `write`, and taken by the list,
// as the window does with the writer on a thread of its own.
#pragma once

#include <string>
#include <utility>

#include "site_filter/deny_list.h"
#include "site_filter/list_editor.h"

namespace site_filter_test {

struct EditedList {
  explicit EditedList(site_filter::HostsWriter writer) : write(std::move(writer)) {}

  site_filter::StartResult Start() { return Written(editor.PlanStart()); }
  site_filter::WriteResult Add(const std::string& name) { return Written(editor.PlanAdd(name)).write; }
  site_filter::WriteResult Remove(int index) { return Written(editor.PlanRemove(index)).write; }

  site_filter::DenyList list;
  site_filter::ListEditor editor{list};
  site_filter::HostsWriter write;

 private:
  site_filter::StartResult Written(site_filter::PlannedEdit planned) {
    if (!planned.edit) return {std::move(planned.result), {}};
    return editor.Take(write(*planned.edit));
  }
};

}  // namespace site_filter_test
