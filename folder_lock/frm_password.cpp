/*
 * Password dialog for locking: Check1 switches both boxes between masked and clear. OK checks the
 * two entries, keeps the dialog open on a refusal, or locks with the accepted ANSI bytes.
 */
#include "folder_lock/frm_password.h"

#include "folder_lock/lock_engine.h"
#include "folder_lock/password_rules.h"

namespace folder_lock {

frmPassword::frmPassword(frmMain& main, forms::FormView& view) : LockDialog(main, view, kControls) {
  view.OnClick("Check1", [this] { Check1_Click(); });
  view.OnClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmPassword::Check1_Click() {
  const bool clear = view().Checked("Check1");
  // Both boxes always take the same state.
  for (const char* box : {"txtpwd", "txtRePwd"}) view().ShowInClear(box, clear);
}

void frmPassword::cmdOK_Click() {
  const PasswordCheck check = CheckNewPassword(view().Text("txtpwd"), view().Text("txtRePwd"));
  if (!check.ok()) {
    Refuse(*check.refusal);
    return;
  }
  RunEngineAndClose(kLockDirection, check.ansi);
}

}  // namespace folder_lock
