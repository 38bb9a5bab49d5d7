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

class ListEditor {
 public:
  ListEditor(ListModel& list, HostsWriter write) : list_(list), write_(std::move(write)) {}

  // Each change below is written at once on the caller's thread. The window
  // makes the same changes in two halves, so that the writer runs off its
  // thread: the Plan that makes the edit, the writer (a copy of `writer()`)
  // on another thread, then Take with what it wrote. One change at a time:
  // a plan with an edit is taken before the next is made.
  const HostsWriter& writer() const { return write_; }
  PlannedEdit PlanStart();
  PlannedEdit PlanAdd(const std::string& name);
  PlannedEdit PlanRemove(int index);
  // The list takes on the block as written; a start fill that failed leaves
  // it the nine default names. `dropped` is told of a start fill only.
  StartResult Take(EditResult written);

  // The default fill at start (the method `tambah`): the nine default names,
  // then the names an earlier run wrote into the block. When it cannot be
  // written the list shows the nine, and the fill goes ahead of the next
  // change, so that a change never writes a block without them.
  StartResult Start();

  // Adds the typed name; one the list cannot take is refused with its
  // item_error before anything is written.
  WriteResult Add(const std::string& name);

  // Removes the name at `index` of the list, if the block still holds it.
  WriteResult Remove(int index);

 private:
  PlannedEdit Plan(EditStep step);
  StartResult Write(PlannedEdit planned);

  ListModel& list_;
  HostsWriter write_;
  bool filled_ = false;
  // What the plan waiting for its result was.
  bool planned_start_ = false;
};

}  // namespace site_filter
