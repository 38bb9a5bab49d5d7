#include <filesystem>
#include <system_error>

#include "platform/folder_names.h"

namespace platform {

Result<std::vector<std::string>> NamesInFolder(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<std::string> names;
  for (fs::directory_iterator entry(fs::path(path), error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  if (error) return ErrorFromNumber(error.value());
  return names;
}

}  // namespace platform
