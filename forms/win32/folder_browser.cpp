#include "forms/win32/folder_browser.h"

// windows.h first: shlobj.h builds on it.
#include <windows.h>

#include <shlobj.h>

#include <utility>

#include "forms/seam.h"
#include "forms/win32/message_box.h"
#include "forms/win32/window_thread.h"
#include "platform/system_function.h"
#include "platform/utf16_text.h"

namespace forms {
namespace {

// Only folders of the file system, and nothing below the domain level.
constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN;

// The shell's functions, loaded at the first browse: the shell and OLE
// are large, and a start that loaded them would paint later.
struct Shell {
  decltype(&::SHBrowseForFolderW) browse = nullptr;
  decltype(&::SHGetPathFromIDListEx) path_of = nullptr;
  decltype(&::CoTaskMemFree) free = nullptr;
};

platform::Result<Shell> LoadShell() {
  using platform::SystemFunction;
  const auto browse = SystemFunction<decltype(::SHBrowseForFolderW)>(L"shell32.dll", "SHBrowseForFolderW");
  if (!browse.ok()) return browse.error();
  const auto path_of = SystemFunction<decltype(::SHGetPathFromIDListEx)>(L"shell32.dll", "SHGetPathFromIDListEx");
  if (!path_of.ok()) return path_of.error();
  const auto free = SystemFunction<decltype(::CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
  if (!free.ok()) return free.error();
  return Shell{browse.value(), path_of.value(), free.value()};
}

// The shell's functions with the thread joined to OLE, which its dialogs need.
platform::Result<Shell> ReadyShell() {
  static const platform::Result<Shell> shell = LoadShell();
  if (!shell.ok()) return shell;
  if (const platform::MaybeError error = JoinOle()) return *error;
  return shell;
}

std::optional<std::string> PathOf(const Shell& shell, PIDLIST_ABSOLUTE item) {
  // Long enough for the longest path the shell gives; a shorter buffer would
  // fail on a deep folder.
  std::wstring path(32768, L'\0');
  if (!shell.path_of(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT)) {
    return std::nullopt;
  }
  path.resize(wcslen(path.c_str()));
  return platform::Narrow(path);
}

}  // namespace

void SetFolderBrowser(FolderBrowser browser) { SeamAnswerer<FolderBrowser>() = std::move(browser); }

std::optional<std::string> BrowseForFolder(HWND owner, const std::string& title) {
  if (const FolderBrowser& browser = SeamAnswerer<FolderBrowser>()) return browser(owner, title);
  const platform::Result<Shell> shell = ReadyShell();
  if (!shell.ok()) {
    ShowMessage(owner, {"The folder browser cannot be opened: " + shell.error().reason, title,
                        platform::MessageBoxIcon::kCritical});
    return std::nullopt;
  }
  const std::wstring wide_title = platform::Widen(title);
  wchar_t display_name[MAX_PATH] = {};
  BROWSEINFOW info = {};
  info.hwndOwner = owner;
  info.pszDisplayName = display_name;
  info.lpszTitle = wide_title.c_str();
  info.ulFlags = kBrowseFlags;
  PIDLIST_ABSOLUTE item = shell.value().browse(&info);
  if (!item) return std::nullopt;
  std::optional<std::string> path = PathOf(shell.value(), item);
  shell.value().free(item);
  return path;
}

}  // namespace forms
