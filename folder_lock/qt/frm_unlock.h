// Asks for the password of a locked folder and unlocks it.
#pragma once

#include "folder_lock/qt/lock_dialog.h"

namespace folder_lock {

class frmUnlock : public LockDialog {
 public:
  explicit frmUnlock(frmMain& main);

  QLineEdit* txtPassword() const { return TextBox("txtPassword"); }

  void cmdOK_Click();
};

}  // namespace folder_lock
