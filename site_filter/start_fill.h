#pragma once

#include <functional>
#include <string>
#include <vector>

#include "site_filter/deny_list.h"
#include "site_filter/hosts_writer.h"

namespace site_filter {

// Writes the whole list to the hosts file; the window passes the writer that
// may ask for rights, tests a plain one.
using HostsWriter = std::function<WriteResult(const std::vector<std::string>& items)>;

// The default fill at start, without the write: the nine default names, then
// the names an earlier run wrote into the block of the file at `path` (less
// one occurrence of each default). The window writes the list next. The lines
// of the earlier block left off the list, as they stood in the file: names
// refused or past the list's bound, and lines of another form. The block is
// written without them, so the user must be told.
std::vector<std::string> FillAtStart(ListModel& list, const std::string& path);

// The names an earlier run added: the block's names less one occurrence of
// each default name.
std::vector<std::string> EarlierAdditions(const std::vector<std::string>& block_names);

}  // namespace site_filter
