#include "folder_lock/qt/frm_unlock.h"

#include <QLineEdit>

#include "folder_lock/lock_engine.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/qt/frm_main.h"
#include "folder_lock/qt/selmor_messages.h"
#include "forms/qt/kova_button_factory.h"
#include "platform/ansi_codepage.h"

namespace folder_lock {

frmUnlock::frmUnlock(frmMain& main) : LockDialog(main, QStringLiteral(":/selmor/layouts/frmUnlock.json")) {
  if (!LoadError().empty()) return;
  forms::OnClick(cmdOK(), [this] { cmdOK_Click(); });
}

void frmUnlock::cmdOK_Click() {
  const std::optional<std::string> stored = DecodePassword(kPasswordKey, main().Pwd);
  // A typed character the code page lacks cannot be part of the stored password.
  const std::optional<std::string> typed = platform::Utf8ToAnsi(txtPassword()->text().toStdString());
  if (!stored || !typed || *stored != *typed) {
    forms::ShowMessage(this, InvalidPasswordMessage());
    return;
  }
  RunEngineAndClose(kUnlockDirection, *typed);
}

}  // namespace folder_lock
