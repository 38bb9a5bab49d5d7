/*
 * Main window: each button browses for a folder, has the folder rules judge it into held_, then
 * runs a modal password dialog that reads Pwd and txtFolder and writes lckAc. The held choice
 * lives only from ChooseFolder until that dialog closes, and held_choice() dereferences held_, so
 * it may only be called while a click is being handled. Once lckAc is 1, the success message comes
 * from frmMain itself.
 */
#include "folder_lock/qt/frm_main.h"

#include <QFile>
#include <QLineEdit>

#include "folder_lock/lock_engine.h"
#include "folder_lock/qt/browse_folder.h"
#include "folder_lock/qt/frm_password.h"
#include "folder_lock/qt/frm_unlock.h"
#include "folder_lock/qt/selmor_messages.h"
#include "forms/qt/kova_button_factory.h"
#include "forms/qt/modal.h"
#include "forms/qt/stored_form.h"

// The layouts and icons live in this library's resources, which a static
// library must register itself.
static void RegisterSelmorResources() { Q_INIT_RESOURCE(selmor); }

namespace folder_lock {

// text is the path as Qt shows it; bytes are what QFile::encodeName gives for the file system.
ChosenFolder ChosenFolderOf(const QString& path) { return {path.toStdString(), QFile::encodeName(path).toStdString()}; }

std::string ReadNameAsQtDoes(std::string_view name) {
  return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))).toStdString();
}

// The default window reaches folders through FilesThroughHandle().
frmMain::frmMain() : frmMain(FilesThroughHandle()) {}

frmMain::frmMain(FilesOfFolder files_of) : files_of_(std::move(files_of)) {
  RegisterSelmorResources();
  // If the layout fails to load, form_ stays empty and no handler is connected; LoadError() then
  // says why.
  forms::StoredForm stored = forms::LoadStoredForm(*this, QStringLiteral(":/selmor/layouts/frmMain.json"));
  load_error_ = stored.error;
  if (!load_error_.empty()) return;
  form_ = std::move(stored.form);
  forms::OnClick(cmdLock(), [this] { cmdLock_Click(); });
  forms::OnClick(cmdUnlock(), [this] { cmdUnlock_Click(); });
}

QLineEdit* frmMain::txtFolder() const { return form_.Get<QLineEdit>("txtFolder"); }
QWidget* frmMain::cmdLock() const { return form_.Control("cmdLock"); }
QWidget* frmMain::cmdUnlock() const { return form_.Control("cmdUnlock"); }

// Any direction other than kLockDirection is treated as unlocking, both for the chooser's title
// and for setting Pwd.
std::optional<QString> frmMain::ChooseFolder(int direction) {
  const bool locking = direction == kLockDirection;
  const std::optional<QString> path =
      BrowseFolder(this, locking ? QStringLiteral("Lock the Folder") : QStringLiteral("Unlock the Folder"));
  if (!path) return std::nullopt;
  // emplace replaces any earlier choice. The folder is judged through paths_ and files_of_, with
  // ReadNameAsQtDoes used to read names the way the chooser does.
  held_.emplace(paths_, direction, ChosenFolderOf(*path), ReadNameAsQtDoes, files_of_);
  const FolderChoice& choice = held_->choice();
  // A refusal can be shown even when the choice is still taken; only taken decides whether to go
  // on.
  if (choice.refusal) forms::ShowMessage(this, SelmorBox(*choice.refusal));
  if (!choice.taken) {
    held_.reset();
    return std::nullopt;
  }
  // The unlock dialog compares against Pwd, so Pwd is set before that dialog is built.
  if (!locking) Pwd = choice.stored_password;
  return path;
}

void frmMain::cmdLock_Click() {
  const std::optional<QString> path = ChooseFolder(kLockDirection);
  if (!path) return;
  txtFolder()->setText(*path);
  {
    frmPassword dialog(*this);
    forms::RunModal(dialog);
  }
  held_.reset();  // the folder is let go once its dialog closes
  // The dialog set lckAc to 0 when it was built, and it becomes 1 only after the engine succeeds.
  // A cancel or a failure ends here, and any failure was already shown by the dialog.
  if (lckAc != 1) return;
  forms::ShowMessage(this, SelmorBox({SelmorMessageId::kLocked, txtFolder()->text().toStdString(), ""}));
}

void frmMain::cmdUnlock_Click() {
  const std::optional<QString> path = ChooseFolder(kUnlockDirection);
  if (!path) return;
  txtFolder()->setText(*path);
  {
    frmUnlock dialog(*this);
    forms::RunModal(dialog);
  }
  held_.reset();  // the folder is let go once its dialog closes
  if (lckAc != 1) return;
  forms::ShowMessage(this, SelmorBox({SelmorMessageId::kUnlocked, txtFolder()->text().toStdString(), ""}));
}

}  // namespace folder_lock
