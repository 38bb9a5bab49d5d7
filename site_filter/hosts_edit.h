// A change of the deny list as the user makes it: applied to the block as
// the hosts file holds it at the moment of writing, not to a copy a window
// read earlier, so that two windows and other programs lose nothing.
#pragma once

#include <string>
#include <vector>

#include "site_filter/hosts_block.h"
#include "site_filter/item_rules.h"

namespace site_filter {

enum class EditKind {
  kFill,    // the default fill at start: the nine default names, then the names added earlier
  kAdd,     // append the name
  kRemove,  // remove the first line of the name, if the block still holds one
};

struct EditStep {
  EditKind kind = EditKind::kFill;
  std::string name;  // as typed (kAdd) or as the list shows it (kRemove)
};

// The steps apply in order, as one change.
using HostsEdit = std::vector<EditStep>;

struct EditApplied {
  ItemCheck refused;                 // set when a step's name cannot stand on the list
  HostNames names;                   // the block's names afterwards, in their hosts form
  std::vector<std::string> dropped;  // lines of the block the fill could not take, as they stood
  bool ok() const { return refused.ok(); }
};

// Applies `edit` to the names of the block as the file holds it now (taken
// over, not copied: a block holds up to 32 767 names).
EditApplied ApplyEdit(BlockNames block, const HostsEdit& edit);

// The names an earlier run added: the block's names less one occurrence of
// each default name.
HostNames EarlierAdditions(HostNames block_names);

}  // namespace site_filter
