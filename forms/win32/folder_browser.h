// The shell's folder browser (SHBrowseForFolderW). Tests answer it through
// SetFolderBrowser.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace forms {

// The chosen folder's full path (UTF-8), or nullopt when the user cancelled
// or chose something that is no folder of the file system. Where the shell
// cannot be loaded, a message says why, and nullopt.
std::optional<std::string> BrowseForFolder(HWND owner, const std::string& title);

// While a browser is set, it answers instead of the shell's.
using FolderBrowser = std::function<std::optional<std::string>(HWND owner, const std::string& title)>;
void SetFolderBrowser(FolderBrowser browser);

}  // namespace forms
