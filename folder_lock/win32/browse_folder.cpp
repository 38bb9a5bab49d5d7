/*
 * Opens the shell's folder browser and passes a chosen path through FolderAsChosen; a cancelled
 * browse returns nullopt without calling it.
 */
#include "folder_lock/win32/browse_folder.h"

#include "folder_lock/folder_choice.h"
#include "forms/win32/folder_browser.h"

namespace folder_lock {

std::optional<std::string> BrowseFolder(HWND owner, const std::string& title) {
  std::optional<std::string> chosen = forms::BrowseForFolder(owner, title);
  if (!chosen) return std::nullopt;
  return FolderAsChosen(std::move(*chosen));
}

}  // namespace folder_lock
