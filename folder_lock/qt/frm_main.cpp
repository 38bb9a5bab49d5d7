#include "folder_lock/qt/frm_main.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "folder_lock/lock_file_reader.h"
#include "folder_lock/lock_files.h"
#include "folder_lock/password_codec.h"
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

std::string FolderPathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

namespace {

// A name that is not valid UTF-8 reaches the chooser's text with U+FFFD in
// place of its bytes, and that text names no folder, or another one: the text
// is taken only when exactly one name in its parent reads as it does.
bool NamesItsFolderExactly(FileSystem& files, const QString& path) {
  if (QFile::decodeName(QFile::encodeName(path)) != path) return false;
  if (!path.contains(QChar::ReplacementCharacter)) return true;
  const QFileInfo chosen(path);
  const auto names = files.NamesInFolder(FolderPathBytes(chosen.path()));
  if (!names.ok()) return false;
  int reading_the_same = 0;
  bool exact = false;
  for (const std::string& name : names.value()) {
    if (QFile::decodeName(QByteArray::fromStdString(name)) != chosen.fileName()) continue;
    ++reading_the_same;
    exact = exact || name == FolderPathBytes(chosen.fileName());
  }
  return reading_the_same == 1 && exact;
}

}  // namespace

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

LockOutcome frmMain::LockFolder(const std::string& path, int lockz, std::string_view password, int lock_action,
                                bool lock_hide) {
  return folder_lock::LockFolder(*files_, path, lockz, password, lock_action, lock_hide);
}

std::optional<QString> frmMain::ChooseFolder(bool locking) {
  const std::optional<QString> path =
      BrowseFolder(this, locking ? QStringLiteral("Lock the Folder") : QStringLiteral("Unlock the Folder"));
  if (!path || path->isEmpty()) return std::nullopt;
  // A drive root, or on this system the root folder.
  if (path->length() <= 3) {
    forms::ShowMessage(this, locking ? CannotLockMessage(*path) : CannotUnlockMessage(*path));
    return std::nullopt;
  }
  if (!NamesItsFolderExactly(*files_, *path)) {
    forms::ShowMessage(this, UnreadableFolderNameMessage(*path));
    return std::nullopt;
  }
  const bool locked = files_->FileExists(PathInFolder(FolderPathBytes(*path), kLockFileName));
  if (locking && locked) {
    forms::ShowMessage(this, AlreadyLockedMessage());
    return std::nullopt;
  }
  if (!locking && !locked) {
    forms::ShowMessage(this, NotLockedMessage());
    return std::nullopt;
  }
  // Told before the password is asked; the engine refuses it all the same.
  if (locking && files_->FileExists(PathInFolder(FolderPathBytes(*path), kKeptDesktopIniName))) {
    forms::ShowMessage(this, KeptCopyInTheWayMessage(
                                 QString::fromStdString(PathInFolder(path->toStdString(), kKeptDesktopIniName))));
    return std::nullopt;
  }
  return path;
}

bool frmMain::ReadStoredPassword(const QString& path) {
  const QString lock_file = QString::fromStdString(PathInFolder(path.toStdString(), kLockFileName));
  platform::Result<std::string> stored = folder_lock::ReadStoredPassword(*files_, FolderPathBytes(path));
  if (!stored.ok()) {
    forms::ShowMessage(this, UnreadableLockFileMessage(lock_file, QString::fromStdString(stored.error().reason)));
    return false;
  }
  // Every lock this program writes holds a password of six characters or
  // more: one that decodes to nothing is as damaged as one that does not decode.
  const std::optional<std::string> decoded = DecodePassword(kPasswordKey, stored.value());
  if (!decoded || decoded->empty()) {
    forms::ShowMessage(this, UnreadableLockFileMessage(lock_file, QStringLiteral("its password does not decode")));
    return false;
  }
  Pwd = stored.value();
  return true;
}

void frmMain::cmdLock_Click() {
  const std::optional<QString> path = ChooseFolder(true);
  if (!path) return;
  txtFolder()->setText(*path);
  {
    frmPassword dialog(*this);
    forms::RunModal(dialog);
  }
  if (lckAc != 1) return;
  forms::ShowMessage(this, LockedMessage(txtFolder()->text()));
}

void frmMain::cmdUnlock_Click() {
  const std::optional<QString> path = ChooseFolder(false);
  if (!path) return;
  if (!ReadStoredPassword(*path)) return;
  txtFolder()->setText(*path);
  {
    frmUnlock dialog(*this);
    forms::RunModal(dialog);
  }
  if (lckAc != 1) return;
  forms::ShowMessage(this, UnlockedMessage(txtFolder()->text()));
}

}  // namespace folder_lock
