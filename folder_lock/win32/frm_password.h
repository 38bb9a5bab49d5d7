// Asks for a new password twice before a folder is locked.
#pragma once

#include "folder_lock/win32/lock_dialog.h"

namespace folder_lock {

class frmPassword : public LockDialog {
 public:
  explicit frmPassword(frmMain& main);

  HWND txtpwd() const { return Control("txtpwd"); }
  HWND txtRePwd() const { return Control("txtRePwd"); }
  HWND Check1() const { return Control("Check1"); }

  void Check1_Click();
  void cmdOK_Click();
};

}  // namespace folder_lock
