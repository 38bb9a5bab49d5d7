/*
 * Drives the unlock dialog: OK checks the typed password against frmMain's Pwd with
 * CheckUnlockPassword, shows any refusal and keeps the dialog open, or unlocks the held folder and
 * closes.
 */
#include "folder_lock/win32/frm_unlock.h"

#include "folder_lock/lock_engine.h"
#include "folder_lock/password_rules.h"
#include "folder_lock/selmor_texts.h"
#include "folder_lock/win32/frm_main.h"
#include "forms/win32/control_windows.h"
#include "forms/win32/message_box.h"

namespace folder_lock {

frmUnlock::frmUnlock(frmMain& main) : LockDialog(main, L"frmUnlock") {
  if (!LoadError().empty()) return;
  window().OnClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmUnlock::cmdOK_Click() {
  // Pwd was filled by frmMain when this folder was chosen.
  const PasswordCheck check = CheckUnlockPassword(main().Pwd, forms::ControlText(txtPassword()));
  if (!check.ok()) {
    forms::ShowMessage(window().hwnd(), SelmorText(*check.refusal));
    return;
  }
  RunEngineAndClose(kUnlockDirection, check.ansi);
}

}  // namespace folder_lock
