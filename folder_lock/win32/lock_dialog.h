// What the password and unlock dialogs share on Win32: each is built from its
// layout when shown, reports to frmMain through lckAc, and runs the lock
// engine on the folder in frmMain's txtFolder once its password is accepted.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/win32/form_window.h"

namespace folder_lock {

class frmMain;

class LockDialog {
 public:
  // Loading sets frmMain.lckAc to 0.
  LockDialog(frmMain& main, std::wstring_view layout_name);

  const std::string& LoadError() const { return load_error_; }
  forms::FormWindow& window() { return window_; }
  HWND cmdOK() const { return window_.Control("cmdOK"); }
  HWND cmdCancel() const { return window_.Control("cmdCancel"); }

  // Closes the dialog, then sets lckAc to 0.
  void cmdCancel_Click();

 protected:
  frmMain& main() { return main_; }
  HWND Control(const std::string& key) const { return window_.Control(key); }

  // Locks or unlocks the folder frmMain holds and closes the dialog. lckAc
  // becomes 1 only when that was done; else what happened is shown.
  void RunEngineAndClose(int direction, std::string_view ansi_password);

 private:
  frmMain& main_;
  forms::FormWindow window_;
  std::string load_error_;
};

}  // namespace folder_lock
