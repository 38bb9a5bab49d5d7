#include "folder_lock/win32/browse_folder.h"

#include "forms/win32/folder_browser.h"

namespace folder_lock {

std::optional<std::string> BrowseFolder(HWND owner, const std::string& title) {
  std::optional<std::string> chosen = forms::BrowseForFolder(owner, title);
  if (!chosen) return std::nullopt;
  const std::size_t first = chosen->find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return chosen->substr(first, chosen->find_last_not_of(' ') - first + 1);
}

}  // namespace folder_lock
