// Inside the platform layer: where a POSIX path's file and folder are.
#pragma once

#include <string>

namespace platform {

// The folder holding `path` ("." for a bare name).
std::string FolderOf(const std::string& path);

// The file a symbolic link leads to, so that it is written and the link stays;
// the path itself where nothing (or a dangling link) is there.
std::string ResolvedTarget(const std::string& path);

}  // namespace platform
