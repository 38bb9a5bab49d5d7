// The texts tarvik shows, in its own language, shared by both window systems.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "forms/message_text.h"
#include "site_filter/hosts_writer.h"
#include "site_filter/item_rules.h"

namespace site_filter {

inline constexpr const char* kTarvikMessageTitle = "Ostrel Utilities";

// At most this many characters of a refused name are quoted, then "…".
inline constexpr std::size_t kShownNameLength = 60;

forms::MessageText NothingSelectedText();
// Why the typed name cannot be added to the list.
forms::MessageText RefusedNameText(const std::string& name, const WriteResult& result);
// The hosts file was not written: where, why, and how to gain the rights.
forms::MessageText WriteFailedText(const WriteResult& result);
// Lines of the block that the list could not take at start; `written` says
// whether the block has already been written without them.
forms::MessageText DroppedLinesText(const std::string& path, const std::vector<std::string>& lines, bool written);

// The window could not be built from its layout: why.
forms::MessageText WindowNotBuiltText(const std::string& reason);

}  // namespace site_filter
