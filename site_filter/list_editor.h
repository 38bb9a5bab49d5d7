// The window's deny list kept as the hosts file's block is written: each
// change the user makes goes to the file as an edit, and the list then shows
// the block as written, other windows' and programs' changes included.
#pragma once

#include <functional>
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

class ListEditor {
 public:
  ListEditor(ListModel& list, HostsWriter write) : list_(list), write_(std::move(write)) {}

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
  EditResult Apply(EditStep step);

  ListModel& list_;
  HostsWriter write_;
  bool filled_ = false;
};

}  // namespace site_filter
