#include "folder_lock/win32/frm_main.h"

#include "folder_lock/lock_engine.h"
#include "folder_lock/selmor_texts.h"
#include "folder_lock/win32/browse_folder.h"
#include "folder_lock/win32/frm_password.h"
#include "folder_lock/win32/frm_unlock.h"
#include "forms/win32/control_windows.h"
#include "forms/win32/kova_button_factory.h"
#include "forms/win32/message_box.h"
#include "forms/win32/modal.h"

namespace folder_lock {
namespace {

// Names come from the system as UTF-16 and reach the rules as UTF-8, so a
// name's text is the name.
std::string ReadNameAsIs(std::string_view name) { return std::string(name); }

// Shows the dialog modally; a dialog that could not be built says why
// instead, and lckAc stays 0.
void ShowModally(LockDialog& dialog, HWND owner) {
  if (!dialog.LoadError().empty()) {
    forms::ShowMessage(owner, {dialog.LoadError(), kSelmorTitle, platform::MessageBoxIcon::kCritical});
    return;
  }
  forms::RunModal(dialog.window(), owner);
}

}  // namespace

ChosenFolder ChosenFolderOf(const std::string& path) { return {path, path}; }

frmMain::frmMain() : frmMain(FilesThroughHandle()) {}

frmMain::frmMain(FilesOfFolder files_of) : files_of_(std::move(files_of)) {
  load_error_ = window_.Build(L"frmMain", nullptr, forms::MakeKovaButton);
  if (!load_error_.empty()) return;
  window_.EndProgramOnClose();
  window_.OnClick("cmdLock", [this] { cmdLock_Click(); });
  window_.OnClick("cmdUnlock", [this] { cmdUnlock_Click(); });
}

std::optional<std::string> frmMain::ChooseFolder(int direction) {
  const bool locking = direction == kLockDirection;
  const std::optional<std::string> path = BrowseFolder(hwnd(), locking ? "Lock the Folder" : "Unlock the Folder");
  if (!path) return std::nullopt;
  held_.emplace(paths_, direction, ChosenFolderOf(*path), ReadNameAsIs, files_of_);
  const FolderChoice& choice = held_->choice();
  if (choice.refusal) forms::ShowMessage(hwnd(), SelmorText(*choice.refusal));
  if (!choice.taken) {
    held_.reset();
    return std::nullopt;
  }
  if (!locking) Pwd = choice.stored_password;
  return path;
}

void frmMain::cmdLock_Click() {
  const std::optional<std::string> path = ChooseFolder(kLockDirection);
  if (!path) return;
  forms::SetControlText(txtFolder(), *path);
  {
    frmPassword dialog(*this);
    ShowModally(dialog, hwnd());
  }
  held_.reset();  // the folder is let go once its dialog closes
  if (lckAc != 1) return;
  forms::ShowMessage(hwnd(), SelmorText({SelmorMessageId::kLocked, forms::ControlText(txtFolder()), ""}));
}

void frmMain::cmdUnlock_Click() {
  const std::optional<std::string> path = ChooseFolder(kUnlockDirection);
  if (!path) return;
  forms::SetControlText(txtFolder(), *path);
  {
    frmUnlock dialog(*this);
    ShowModally(dialog, hwnd());
  }
  held_.reset();  // the folder is let go once its dialog closes
  if (lckAc != 1) return;
  forms::ShowMessage(hwnd(), SelmorText({SelmorMessageId::kUnlocked, forms::ControlText(txtFolder()), ""}));
}

}  // namespace folder_lock
