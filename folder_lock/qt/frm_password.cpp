/*
 * Password dialog for locking: Check1 switches both boxes between showing and masking their text,
 * and OK checks the pair with CheckNewPassword before handing the ANSI bytes to RunEngineAndClose.
 */
#include "folder_lock/qt/frm_password.h"

#include <QCheckBox>
#include <QLineEdit>

#include "folder_lock/lock_engine.h"
#include "folder_lock/password_rules.h"
#include "folder_lock/qt/selmor_messages.h"
#include "forms/qt/kova_button_factory.h"

namespace folder_lock {

frmPassword::frmPassword(frmMain& main) : LockDialog(main, QStringLiteral(":/selmor/layouts/frmPassword.json")) {
  // Without a loaded layout, no handlers are connected.
  if (!LoadError().empty()) return;
  QObject::connect(Check1(), &QCheckBox::clicked, this, [this] { Check1_Click(); });
  forms::OnClick(cmdOK(), [this] { cmdOK_Click(); });
}

QCheckBox* frmPassword::Check1() const { return form().Get<QCheckBox>("Check1"); }

void frmPassword::Check1_Click() {
  // Checked shows the password as typed; unchecked masks both boxes alike.
  const QLineEdit::EchoMode mode = Check1()->isChecked() ? QLineEdit::Normal : QLineEdit::Password;
  txtpwd()->setEchoMode(mode);
  txtRePwd()->setEchoMode(mode);
}

void frmPassword::cmdOK_Click() {
  const PasswordCheck check = CheckNewPassword(txtpwd()->text().toStdString(), txtRePwd()->text().toStdString());
  // A refusal keeps the dialog open so the user can retype; nothing has been changed yet.
  if (!check.ok()) {
    forms::ShowMessage(this, SelmorBox(*check.refusal));
    return;
  }
  RunEngineAndClose(kLockDirection, check.ansi);
}

}  // namespace folder_lock
