#pragma once

#include <string>

namespace platform {

// The folder the system keeps its own files in, always ending in a separator:
// the Windows system directory with its backslash, "/etc/" elsewhere.
std::string SystemDirectoryPath();

// Where the system reads host-name mappings from; computed afresh on every call.
std::string HostsFilePath();

}  // namespace platform
