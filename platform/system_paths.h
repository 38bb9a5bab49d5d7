#pragma once

#include <string>

namespace platform {

// The folder the system keeps its own files in, always ending in a separator:
// the Windows system directory with its backslash ("" when the system cannot
// say which it is), "/etc/" elsewhere.
std::string SystemDirectoryPath();

// Where the system reads host-name mappings from; computed afresh on every
// call. "" where the system directory is unknown.
std::string HostsFilePath();

}  // namespace platform
