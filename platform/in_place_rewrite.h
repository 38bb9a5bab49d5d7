// Inside the platform layer: rewriting a file that cannot be renamed over (a
// mount point, as a container's /etc/hosts) so that a kill at any moment can
// be undone, and tidying up after writes that were killed.
#pragma once

#include <string>
#include <string_view>

#include "platform/whole_files.h"

namespace platform {

// Saves the old and the new content in an undo record beside the file (whole
// before it takes its name), overwrites the file, syncs it, then removes the
// record. A kill on the way leaves the record, and the next writer's
// UndoKilledRewrite puts the old content back.
FileOutcome RewriteInPlace(const std::string& target, std::string_view old_content, std::string_view new_content,
                           const FileRules& rules);

}  // namespace platform
