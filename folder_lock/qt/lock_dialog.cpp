/*
 * Shared base of the lock and unlock dialogs: it builds the form from its layout, resets frmMain's
 * lckAc, and on an accepted password runs the held choice's LockOrUnlock, recording success in
 * lckAc.
 */
#include "folder_lock/qt/lock_dialog.h"

#include <QLineEdit>

#include "folder_lock/qt/frm_main.h"
#include "folder_lock/qt/selmor_messages.h"
#include "folder_lock/lock_engine.h"
#include "forms/qt/kova_button_factory.h"
#include "forms/qt/stored_form.h"

namespace folder_lock {

LockDialog::LockDialog(frmMain& main, const QString& layout_path) : QDialog(&main), main_(main) {
  forms::StoredForm stored = forms::LoadStoredForm(*this, layout_path);
  load_error_ = stored.error;
  form_ = std::move(stored.form);
  // Reset even when loading failed, so an earlier success is never read as this dialog's.
  main_.lckAc = 0;
  // Cancel is wired only when the layout has that control.
  if (cmdCancel()) forms::OnClick(cmdCancel(), [this] { cmdCancel_Click(); });
}

QLineEdit* LockDialog::TextBox(const std::string& key) const { return form_.Get<QLineEdit>(key); }

void LockDialog::cmdCancel_Click() {
  reject();
  main_.lckAc = 0;
}

void LockDialog::RunEngineAndClose(int direction, std::string_view ansi_password) {
  const SelmorMessage outcome = main_.held_choice().LockOrUnlock(ansi_password);
  // Success means the outcome's id matches the direction; any other id is a failure to show.
  const bool done = outcome.id == (direction == kLockDirection ? SelmorMessageId::kLocked : SelmorMessageId::kUnlocked);
  main_.lckAc = done ? 1 : 0;
  accept();
  // The failure is shown over frmMain, after the dialog has already been accepted.
  if (!done) forms::ShowMessage(&main_, SelmorBox(outcome));
}

}  // namespace folder_lock
