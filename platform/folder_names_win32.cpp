#include <windows.h>

#include "platform/folder_names.h"
#include "platform/held_folder.h"
#include "platform/wide_paths.h"

namespace platform {

// FindFirstFileW on the long-path form: the standard library's folder walk
// takes no path longer than MAX_PATH here.
Result<std::vector<std::string>> NamesInFolder(const std::string& path) {
  const auto folder = WidePath(path);
  if (!folder.ok()) return folder.error();
  const std::wstring pattern = folder.value() + L"\\*";
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return LastSystemError();
  std::vector<std::string> names;
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    auto utf8 = Utf8FromWide(name);
    if (!utf8.ok()) {
      FindClose(search);
      return utf8.error();
    }
    names.push_back(std::move(utf8.value()));
  } while (FindNextFileW(search, &found));
  const SystemError ended = LastSystemError();
  FindClose(search);
  if (ended.number != ERROR_NO_MORE_FILES) return ended;
  return names;
}

// Listed by its path, which its handle keeps naming it.
Result<std::vector<std::string>> NamesInFolder(const HeldFolder& folder) { return NamesInFolder(folder.path()); }

}  // namespace platform
