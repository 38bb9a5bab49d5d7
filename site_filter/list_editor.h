// The window's deny list kept as the hosts file's block is written: each
// change the user makes goes to the file as an edit, and the list then shows
// the block as written, other windows' and programs' changes included.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "site_filter/deny_list.h"
#include "site_filter/hosts_edit.h"
#include "site_filter/hosts_writer.h"

namespace site_filter {

// Applies an edit to the hosts file; the window passes the writer that may
// ask for rights, tests a plain one.
using HostsWriter = std::function<EditResult(const HostsEdit& edit)>;

// Edits the file at `path` directly, with the caller's own rights.
HostsWriter FileHostsWriter(std::string path);

struct StartResult {
  WriteResult write;
  // Lines of the earlier block left off the list, as they stood in the file:
  // names refused or past the list's bound, and lines of another form. The
  // block is written without them, so the user must be told.
  std::vector<std::string> dropped;
};

// A change made ready to write: the edit, or, where nothing is to be written
// (a name refused, a row no longer there), the change's result already.
struct PlannedEdit {
  std::optional<HostsEdit> edit;
  WriteResult result;
};

// Each change is made in two halves, so that the writer may run off the
// window thread: the Plan that makes the edit, the writer run on it wherever
// the caller likes, then Take with what it wrote. One change at a time: a
// plan with an edit is taken before the next is made.
class ListEditor {
 public:
  explicit ListEditor(ListModel& list) : list_(list) {}

  // The default fill at start (the method `tambah`): the nine default names,
  // then the names an earlier run wrote into the block. When it cannot be
  // written the list shows the nine, and the fill goes ahead of the next
  // change, so that a change never writes a block without them.
  PlannedEdit PlanStart();
  // Adds the typed name; one the list cannot take is refused with its
  // item_error before anything is written.
  PlannedEdit PlanAdd(const std::string& name);
  // Removes the name at `index` of the list, if the block still holds it.
  PlannedEdit PlanRemove(int index);

  // The list takes on the block as written; a start fill that failed leaves
  // it the nine default names. `dropped` is told of a start fill only.
  StartResult Take(EditResult written);

 private:
  PlannedEdit Plan(EditStep step);

  ListModel& list_;
  bool filled_ = false;
  // Whether the plan waiting for its result is the start fill.
  bool planned_start_ = false;
};

}  // namespace site_filter
