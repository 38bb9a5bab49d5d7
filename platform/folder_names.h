#pragma once

#include <string>
#include <vector>

#include "platform/system_error.h"

namespace platform {

// The names of everything in the folder (files, folders, links; not "." and
// ".."), as the file system stores them: on Linux their bytes, whatever text
// they hold; on Windows UTF-8. The order is the file system's.
Result<std::vector<std::string>> NamesInFolder(const std::string& path);

// The same for a held folder (see held_folder.h), through its handle.
class HeldFolder;
Result<std::vector<std::string>> NamesInFolder(const HeldFolder& folder);

}  // namespace platform
