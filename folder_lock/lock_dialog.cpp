/*
 * Shared behaviour of the two password dialogs: Cancel and Escape close the dialog with lckAc at
 * 0. OK runs the engine through frmMain's held choice, sets lckAc from the outcome and closes.
 */
#include "folder_lock/lock_dialog.h"

#include "folder_lock/frm_main.h"
#include "folder_lock/lock_engine.h"
#include "folder_lock/selmor_texts.h"

namespace folder_lock {

LockDialog::LockDialog(frmMain& main, forms::FormView& view, std::span<const forms::RequiredControl> controls)
    : main_(main), view_(view), controls_(controls) {
  // Zeroed at construction so a dialog closed any way but a successful OK reports nothing done.
  main_.lckAc = 0;
  view_.OnClick("cmdCancel", [this] { cmdCancel_Click(); });
  view_.OnKey([this](forms::WindowKey key, const std::string& focus) { Form_Key(key, focus); });
}

void LockDialog::cmdCancel_Click() {
  view_.Close();
  main_.lckAc = 0;
}

void LockDialog::Form_Key(forms::WindowKey key, const std::string& focus) {
  if (key == forms::WindowKey::kEscape) {
    cmdCancel_Click();
    return;
  }
  // Any key other than Escape, reported while a text box of this dialog has the focus, runs OK;
  // elsewhere it is ignored.
  for (const forms::RequiredControl& control : controls_) {
    if (control.kind == forms::ControlKind::kTextBox && control.key == focus) {
      cmdOK_Click();
      return;
    }
  }
}

void LockDialog::Refuse(const SelmorMessage& refusal) { view_.ShowMessage(SelmorText(refusal)); }

void LockDialog::RunEngineAndClose(int direction, std::string_view ansi_password) {
  const SelmorMessage outcome = main_.held_choice().LockOrUnlock(ansi_password);
  const SelmorMessageId done_id = direction == kLockDirection ? SelmorMessageId::kLocked : SelmorMessageId::kUnlocked;
  // Done only when the outcome matches the direction; any refusal or engine failure counts as not
  // done.
  const bool done = outcome.id == done_id;
  main_.lckAc = done ? 1 : 0;
  // Closed first, so the message appears over the main window rather than the dialog.
  view_.Close();
  if (!done) main_.view().ShowMessage(SelmorText(outcome));
}

}  // namespace folder_lock
