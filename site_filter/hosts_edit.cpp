#include "site_filter/hosts_edit.h"

#include <algorithm>

#include "site_filter/default_names.h"
#include "site_filter/deny_list.h"

namespace site_filter {
namespace {

// The fill's list: the defaults, then what the block held beyond them; a line
// the list cannot take is dropped and named.
void Fill(EditApplied& applied, const BlockNames& block) {
  applied.names = HostNames(kDefaultNames.begin(), kDefaultNames.end());
  applied.dropped.insert(applied.dropped.end(), block.foreign_lines.begin(), block.foreign_lines.end());
  for (const std::string_view name : EarlierAdditions(block.names)) {
    // A full block of plain names is taken without building each one's check.
    if (applied.names.size() < static_cast<std::size_t>(kMaxItems) && WrittenAsTyped(name)) {
      applied.names.push_back(name);
      continue;
    }
    ItemCheck check = CheckNewItem(static_cast<int>(applied.names.size()), name);
    if (check.ok()) {
      applied.names.push_back(std::move(check.hosts_text));
    } else {
      applied.dropped.push_back(std::string(kLinePrefix).append(name));
    }
  }
}

bool Add(EditApplied& applied, const std::string& name) {
  ItemCheck check = CheckNewItem(static_cast<int>(applied.names.size()), name);
  if (!check.ok()) {
    applied.refused = std::move(check);
    return false;
  }
  applied.names.push_back(check.hosts_text);
  return true;
}

// The name as the list shows it, which is its hosts form, or as typed.
void Remove(EditApplied& applied, const std::string& name) {
  const ItemCheck check = ValidateItem(name);
  auto found = std::find(applied.names.begin(), applied.names.end(), name);
  if (found == applied.names.end() && check.ok()) {
    found = std::find(applied.names.begin(), applied.names.end(), check.hosts_text);
  }
  if (found != applied.names.end()) applied.names.erase(found);
}

}  // namespace

HostNames EarlierAdditions(HostNames additions) {
  for (const std::string_view name : kDefaultNames) {
    const auto found = std::find(additions.begin(), additions.end(), name);
    if (found != additions.end()) additions.erase(found);
  }
  return additions;
}

EditApplied ApplyEdit(BlockNames block, const HostsEdit& edit) {
  EditApplied applied;
  const bool fills =
      std::any_of(edit.begin(), edit.end(), [](const EditStep& step) { return step.kind == EditKind::kFill; });
  // The fill makes the list anew from the block's names.
  if (!fills) applied.names = std::move(block.names);
  for (const EditStep& step : edit) {
    switch (step.kind) {
      case EditKind::kFill: Fill(applied, block); break;
      case EditKind::kAdd:
        if (!Add(applied, step.name)) return applied;
        break;
      case EditKind::kRemove: Remove(applied, step.name); break;
    }
  }
  return applied;
}

}  // namespace site_filter
