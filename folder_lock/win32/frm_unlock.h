// Asks for the password of a locked folder before it is unlocked.
#pragma once

#include "folder_lock/win32/lock_dialog.h"

namespace folder_lock {

class frmUnlock : public LockDialog {
 public:
  explicit frmUnlock(frmMain& main);

  HWND txtPassword() const { return Control("txtPassword"); }

  void cmdOK_Click();
};

}  // namespace folder_lock
