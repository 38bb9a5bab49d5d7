// What the password and unlock dialogs share: each is built from its layout
// when shown, reports to frmMain through lckAc, and runs the lock engine on
// the folder in frmMain's txtFolder once its password is accepted.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "forms/qt/form_builder.h"

class QLineEdit;

namespace folder_lock {

class frmMain;

class LockDialog : public QDialog {
 public:
  // Loading sets frmMain.lckAc to 0.
  LockDialog(frmMain& main, const QString& layout_path);

  const std::string& LoadError() const { return load_error_; }
  QWidget* cmdOK() const { return form_.Control("cmdOK"); }
  QWidget* cmdCancel() const { return form_.Control("cmdCancel"); }

  // Closes the dialog, then sets lckAc to 0.
  void cmdCancel_Click();

 protected:
  QLineEdit* TextBox(const std::string& key) const;
  frmMain& main() { return main_; }
  const forms::Form& form() const { return form_; }

  // Locks or unlocks the folder frmMain holds and closes the dialog. lckAc
  // becomes 1 only when that was done; else what happened is shown.
  void RunEngineAndClose(int direction, std::string_view ansi_password);

 private:
  frmMain& main_;
  forms::Form form_;
  std::string load_error_;
};

}  // namespace folder_lock
