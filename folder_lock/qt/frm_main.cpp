#include "folder_lock/qt/frm_main.h"

#include <QFile>
#include <QLineEdit>

#include "folder_lock/lock_engine.h"
#include "folder_lock/qt/browse_folder.h"
#include "folder_lock/qt/frm_password.h"
#include "folder_lock/qt/frm_unlock.h"
#include "folder_lock/qt/selmor_messages.h"
#include "folder_lock/real_file_system.h"
#include "forms/qt/kova_button_factory.h"
#include "forms/qt/modal.h"
#include "forms/qt/stored_form.h"

// The layouts and icons live in this library's resources, which a static
// library must register itself.
static void RegisterSelmorResources() { Q_INIT_RESOURCE(selmor); }

namespace folder_lock {

ChosenFolder ChosenFolderOf(const QString& path) { return {path.toStdString(), QFile::encodeName(path).toStdString()}; }

std::string ReadNameAsQtDoes(std::string_view name) {
  return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))).toStdString();
}

frmMain::frmMain() : frmMain(std::make_unique<RealFileSystem>()) {}

frmMain::frmMain(std::unique_ptr<FileSystem> files) : files_(std::move(files)) {
  RegisterSelmorResources();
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

std::optional<QString> frmMain::ChooseFolder(int direction) {
  const bool locking = direction == kLockDirection;
  const std::optional<QString> path =
      BrowseFolder(this, locking ? QStringLiteral("Lock the Folder") : QStringLiteral("Unlock the Folder"));
  if (!path) return std::nullopt;
  const FolderChoice choice = folder_lock::ChooseFolder(*files_, direction, ChosenFolderOf(*path), ReadNameAsQtDoes);
  if (choice.refusal) forms::ShowMessage(this, SelmorBox(*choice.refusal));
  if (!choice.taken) return std::nullopt;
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
  if (lckAc != 1) return;
  forms::ShowMessage(this, SelmorBox({SelmorMessageId::kUnlocked, txtFolder()->text().toStdString(), ""}));
}

}  // namespace folder_lock
