/*
 * Holds what both password dialogs share: building from a layout, Cancel, and running the lock
 * engine on frmMain's held folder with the outcome left in lckAc.
 */
#include "folder_lock/win32/lock_dialog.h"

#include "folder_lock/lock_engine.h"
#include "folder_lock/selmor_texts.h"
#include "folder_lock/win32/frm_main.h"
#include "forms/win32/control_windows.h"
#include "forms/win32/kova_button_factory.h"
#include "forms/win32/message_box.h"

namespace folder_lock {

LockDialog::LockDialog(frmMain& main, std::wstring_view layout_name) : main_(main) {
  load_error_ = window_.Build(layout_name, main.hwnd(), forms::MakeKovaButton);
  // Reset even if the build failed, so an earlier 1 never reads as success.
  main_.lckAc = 0;
  window_.OnClick("cmdCancel", [this] { cmdCancel_Click(); });
}

void LockDialog::cmdCancel_Click() {
  window_.Close();
  main_.lckAc = 0;
}

void LockDialog::RunEngineAndClose(int direction, std::string_view ansi_password) {
  const SelmorMessage outcome = main_.held_choice().LockOrUnlock(ansi_password);
  // Any id other than the requested direction's, such as kLocked when locking, counts as failure
  // and is shown.
  const bool done = outcome.id == (direction == kLockDirection ? SelmorMessageId::kLocked : SelmorMessageId::kUnlocked);
  main_.lckAc = done ? 1 : 0;
  window_.Close();
  if (!done) forms::ShowMessage(main_.hwnd(), SelmorText(outcome));
}

}  // namespace folder_lock
