/*
 * Unlock dialog: OK checks the typed password against the encoded one frmMain put in Pwd and, when
 * they match, unlocks with the typed password's ANSI bytes.
 */
#include "folder_lock/qt/frm_unlock.h"

#include <QLineEdit>

#include "folder_lock/lock_engine.h"
#include "folder_lock/password_rules.h"
#include "folder_lock/qt/frm_main.h"
#include "folder_lock/qt/selmor_messages.h"
#include "forms/qt/kova_button_factory.h"

namespace folder_lock {

frmUnlock::frmUnlock(frmMain& main) : LockDialog(main, QStringLiteral(":/selmor/layouts/frmUnlock.json")) {
  if (!LoadError().empty()) return;
  forms::OnClick(cmdOK(), [this] { cmdOK_Click(); });
}

void frmUnlock::cmdOK_Click() {
  const PasswordCheck check = CheckUnlockPassword(main().Pwd, txtPassword()->text().toStdString());
  // A wrong password keeps the dialog open for another try, and the folder is not touched.
  if (!check.ok()) {
    forms::ShowMessage(this, SelmorBox(*check.refusal));
    return;
  }
  RunEngineAndClose(kUnlockDirection, check.ansi);
}

}  // namespace folder_lock
