// Asks for a new password twice before a folder is locked.
#pragma once

#include "folder_lock/qt/lock_dialog.h"

class QCheckBox;

namespace folder_lock {

class frmPassword : public LockDialog {
 public:
  explicit frmPassword(frmMain& main);

  QLineEdit* txtpwd() const { return TextBox("txtpwd"); }
  QLineEdit* txtRePwd() const { return TextBox("txtRePwd"); }
  QCheckBox* Check1() const;

  void Check1_Click();
  void cmdOK_Click();
};

}  // namespace folder_lock
