#include "forms/win32/folder_browser.h"

// windows.h first: shlobj.h builds on it.
#include <windows.h>

#include <shlobj.h>

#include <utility>

#include "forms/seam.h"
#include "platform/utf16_text.h"

namespace forms {
namespace {

// Only folders of the file system, and nothing below the domain level.
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN;

std::optional<std::string> PathOf(PIDLIST_ABSOLUTE item) {
  // Long enough for the longest path the shell gives; a shorter buffer would
  // fail on a deep folder.
  std::wstring path(32768, L'\0');
  if (!SHGetPathFromIDListEx(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT)) {
    return std::nullopt;
  }
  path.resize(wcslen(path.c_str()));
  return platform::Narrow(path);
}

}  // namespace

void SetFolderBrowser(FolderBrowser browser) { SeamAnswerer<FolderBrowser>() = std::move(browser); }

std::optional<std::string> BrowseForFolder(HWND owner, const std::string& title) {
  if (const FolderBrowser& browser = SeamAnswerer<FolderBrowser>()) return browser(owner, title);
  const std::wstring wide_title = platform::Widen(title);
  wchar_t display_name[MAX_PATH] = {};
  BROWSEINFOW info = {};
  info.hwndOwner = owner;
  info.pszDisplayName = display_name;
  info.lpszTitle = wide_title.c_str();
  info.ulFlags = kBrowseFlags;
  PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
  if (!item) return std::nullopt;
  std::optional<std::string> path = PathOf(item);
  CoTaskMemFree(item);
  return path;
}

}  // namespace forms
