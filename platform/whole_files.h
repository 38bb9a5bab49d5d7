#pragma once

#include <string>
#include <string_view>

#include "platform/system_error.h"

namespace platform {

// Whole small files, read or replaced at once. A symbolic link is never
// followed: each call refuses one where it expects a file.

// True when something other than a folder is at the path, a link included.
bool FileExistsNoFollow(const std::string& path);

// Refuses links, anything but a regular file, and files beyond a few MiB.
Result<std::string> ReadWholeFile(const std::string& path);

// The file holds either its old bytes or all of the new ones: they are written
// to a temporary file beside it, flushed, then renamed over it. An existing
// file keeps its permissions.
MaybeError ReplaceWholeFile(const std::string& path, std::string_view bytes);

// Deletes a file (read-only or not); a link is removed itself, never its target.
MaybeError RemoveFile(const std::string& path);

}  // namespace platform
