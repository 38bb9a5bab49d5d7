#include "folder_lock/qt/lock_dialog.h"

#include <QLineEdit>

#include "folder_lock/qt/frm_main.h"
#include "folder_lock/qt/selmor_messages.h"
#include "forms/qt/kova_button_factory.h"
#include "forms/qt/stored_form.h"

namespace folder_lock {
namespace {

constexpr int kLockAction = 6;

}  // namespace

LockDialog::LockDialog(frmMain& main, const QString& layout_path) : QDialog(&main), main_(main) {
  forms::StoredForm stored = forms::LoadStoredForm(*this, layout_path);
  load_error_ = stored.error;
  form_ = std::move(stored.form);
  main_.lckAc = 0;
  if (cmdCancel()) forms::OnClick(cmdCancel(), [this] { cmdCancel_Click(); });
}

QLineEdit* LockDialog::TextBox(const std::string& key) const { return form_.Get<QLineEdit>(key); }

void LockDialog::cmdCancel_Click() {
  reject();
  main_.lckAc = 0;
}

void LockDialog::RunEngineAndClose(int direction, std::string_view ansi_password) {
  const QString path = main_.txtFolder()->text();
  const LockOutcome outcome = main_.LockFolder(FolderPathBytes(path), direction, ansi_password, kLockAction, false);
  if (outcome.ok()) {
    main_.lckAc = 1;
    accept();
    return;
  }
  main_.lckAc = 0;
  accept();
  forms::ShowMessage(&main_, LockFailedMessage(path, direction, *outcome.failure));
}

}  // namespace folder_lock
