// selmor's main window on Win32: lock or unlock a folder the user picks,
// through the password dialogs, which talk back through Pwd, lckAc and
// txtFolder.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "folder_lock/folder_choice.h"
#include "folder_lock/held_choice.h"
#include "folder_lock/real_file_system.h"
#include "forms/win32/form_window.h"

namespace folder_lock {

// The browser's path (UTF-8) as the rules take it: the file system is reached
// by the same UTF-8 text, which holds any name Windows can.
ChosenFolder ChosenFolderOf(const std::string& path);

class frmMain {
 public:
  // The window over this computer's files.
  frmMain();
  // The window reaching the chosen folder through the given file system: for tests.
  explicit frmMain(FilesOfFolder files_of);

  // Empty when the window was built from its layout.
  const std::string& LoadError() const { return load_error_; }

  // The encoded password of the folder being unlocked (ANSI bytes).
  std::string Pwd;
  // Outcome of the last password dialog: 1 locked or unlocked, 0 not.
  std::int32_t lckAc = 0;
  HWND hwnd() const { return window_.hwnd(); }
  HWND txtFolder() const { return window_.Control("txtFolder"); }
  HWND cmdLock() const { return window_.Control("cmdLock"); }
  HWND cmdUnlock() const { return window_.Control("cmdUnlock"); }
  forms::FormWindow& window() { return window_; }

  // The folder chosen by the click being handled, held until it ends.
  HeldChoice& held_choice() { return *held_; }

  void Show() { window_.Show(); }
  void cmdLock_Click();
  void cmdUnlock_Click();

 private:
  // The browsed folder if the rules take it for the pressed button; a refusal
  // is shown. Unlocking, Pwd becomes the password its lock file holds.
  std::optional<std::string> ChooseFolder(int direction);

  RealFileSystem paths_;
  FilesOfFolder files_of_;
  std::optional<HeldChoice> held_;
  forms::FormWindow window_;
  std::string load_error_;
};

}  // namespace folder_lock
