/*
 * Unlock dialog: OK checks the typed password against main().Pwd, the stored password of the
 * chosen folder, and unlocks only when it matches.
 */
#include "folder_lock/frm_unlock.h"

#include "folder_lock/frm_main.h"
#include "folder_lock/lock_engine.h"
#include "folder_lock/password_rules.h"

namespace folder_lock {

frmUnlock::frmUnlock(frmMain& main, forms::FormView& view) : LockDialog(main, view, kControls) {
  view.OnClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmUnlock::cmdOK_Click() {
  // Pwd was set by frmMain when the choice was taken.
  const PasswordCheck check = CheckUnlockPassword(main().Pwd, view().Text("txtPassword"));
  if (!check.ok()) {
    Refuse(*check.refusal);
    return;
  }
  RunEngineAndClose(kUnlockDirection, check.ansi);
}

}  // namespace folder_lock
