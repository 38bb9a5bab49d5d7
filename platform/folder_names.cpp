#include "platform/folder_names.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

// On Windows a plain std::string path is read in the ANSI code page; the
// names are UTF-8 there, as every other path of the platform layer.
fs::path PathOf(const std::string& text) {
#ifdef _WIN32
  return fs::path(std::u8string(text.begin(), text.end()));
#else
  return fs::path(text);
#endif
}

std::string NameOf(const fs::path& path) {
#ifdef _WIN32
  const std::u8string name = path.filename().u8string();
  return std::string(name.begin(), name.end());
#else
  return path.filename().string();
#endif
}

}  // namespace

Result<std::vector<std::string>> NamesInFolder(const std::string& path) {
  std::error_code error;
  std::vector<std::string> names;
  for (fs::directory_iterator entry(PathOf(path), error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(NameOf(entry->path()));
  }
  if (error) return ErrorFromNumber(error.value());
  return names;
}

}  // namespace platform
