// Lets the user pick a folder in the shell's folder browser.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace folder_lock {

// The chosen folder's full path (UTF-8) without surrounding spaces, which no
// Windows name ends in; nullopt when nothing was chosen.
std::optional<std::string> BrowseFolder(HWND owner, const std::string& title);

}  // namespace folder_lock
