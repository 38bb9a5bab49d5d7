#include "folder_lock/qt/frm_password.h"

#include <QCheckBox>
#include <QLineEdit>

#include "folder_lock/lock_engine.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/qt/selmor_messages.h"
#include "forms/qt/kova_button_factory.h"
#include "platform/ansi_codepage.h"

namespace folder_lock {

// The shortest password a folder can be locked with, spaces counted.
constexpr int kMinimumPasswordLength = 6;

namespace {

// Names the first character that the ANSI code page lacks, and its position.
QString OutsideCodePage(const QString& password) {
  int position = 0;
  for (const char32_t code : password.toUcs4()) {
    ++position;
    const QString character = QString::fromUcs4(&code, 1);
    if (platform::Utf8ToAnsi(character.toStdString())) continue;
    return "the character \"" + character + "\" at position " + QString::number(position) +
           " is not one of the Windows-1252 characters that the lock file holds";
  }
  return QStringLiteral("it holds characters that the lock file cannot hold");
}

}  // namespace

frmPassword::frmPassword(frmMain& main) : LockDialog(main, QStringLiteral(":/selmor/layouts/frmPassword.json")) {
  if (!LoadError().empty()) return;
  QObject::connect(Check1(), &QCheckBox::clicked, this, [this] { Check1_Click(); });
  forms::OnClick(cmdOK(), [this] { cmdOK_Click(); });
}

QCheckBox* frmPassword::Check1() const { return form().Get<QCheckBox>("Check1"); }

void frmPassword::Check1_Click() {
  const QLineEdit::EchoMode mode = Check1()->isChecked() ? QLineEdit::Normal : QLineEdit::Password;
  txtpwd()->setEchoMode(mode);
  txtRePwd()->setEchoMode(mode);
}

void frmPassword::cmdOK_Click() {
  const QString password = txtpwd()->text();
  if (password.length() < kMinimumPasswordLength) {
    forms::ShowMessage(this, PasswordTooShortMessage());
    return;
  }
  if (password != txtRePwd()->text()) {
    forms::ShowMessage(this, ConfirmationDiffersMessage());
    return;
  }
  // The lock file holds one byte per character: a password it cannot hold
  // would lock the folder for good.
  const std::optional<std::string> ansi = platform::Utf8ToAnsi(password.toStdString());
  if (!ansi) {
    forms::ShowMessage(this, UnstorablePasswordMessage(OutsideCodePage(password)));
    return;
  }
  if (!CanStorePassword(kPasswordKey, *ansi)) {
    forms::ShowMessage(this,
                       UnstorablePasswordMessage(QString::fromStdString(DescribePasswordProblem(kPasswordKey, *ansi))));
    return;
  }
  RunEngineAndClose(kLockDirection, *ansi);
}

}  // namespace folder_lock
