// What the password and unlock dialogs share, whatever shows them: each is
// built from its layout when shown, reports to frmMain through lckAc, and
// locks or unlocks the folder frmMain holds once its password is accepted.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "folder_lock/selmor_message.h"
#include "forms/form_view.h"

namespace folder_lock {

class frmMain;

class LockDialog {
 public:
  // Loading sets frmMain.lckAc to 0. Enter in a text box of `controls` is OK.
  LockDialog(frmMain& main, forms::FormView& view, std::span<const forms::RequiredControl> controls);
  virtual ~LockDialog() = default;

  virtual void cmdOK_Click() = 0;
  // Closes the dialog, then sets lckAc to 0.
  void cmdCancel_Click();
  // Enter in a password box is OK; Escape is Cancel wherever the focus is.
  void Form_Key(forms::WindowKey key, const std::string& focus);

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
  std::span<const forms::RequiredControl> controls_;
};

}  // namespace folder_lock
