// What the password and unlock dialogs share, whatever shows them: each is
// built from its layout when shown, reports to frmMain through lckAc, and
// locks or unlocks the folder frmMain holds once its password is accepted.
#pragma once

#include <string_view>

#include "folder_lock/selmor_message.h"
#include "forms/form_view.h"

namespace folder_lock {

class frmMain;

class LockDialog {
 public:
  // Loading sets frmMain.lckAc to 0.
  LockDialog(frmMain& main, forms::FormView& view);

  // Closes the dialog, then sets lckAc to 0.
  void cmdCancel_Click();

 protected:
  frmMain& main() { return main_; }
  forms::FormView& view() { return view_; }

  // The refused password's message; the dialog stays open.
  void Refuse(const SelmorMessage& refusal);
  // Locks or unlocks the folder frmMain holds and closes the dialog. lckAc
  // becomes 1 only when that was done; else what happened is shown over the
  // main window.
  void RunEngineAndClose(int direction, std::string_view ansi_password);

 private:
  frmMain& main_;
  forms::FormView& view_;
};

}  // namespace folder_lock
