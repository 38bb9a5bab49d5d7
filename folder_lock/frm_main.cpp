/*
 * Runs the main window: each button click lets the user browse for a folder, holds it in a
 * HeldChoice, and then runs the matching password dialog modally. The dialogs read Pwd and
 * held_choice() and write lckAc back. held_ must be set before a dialog runs and is reset once it
 * closes. A success message is shown here only when lckAc is 1; refusals are shown where they
 * arise.
 */
#include "folder_lock/frm_main.h"

#include "folder_lock/frm_password.h"
#include "folder_lock/frm_unlock.h"
#include "folder_lock/lock_engine.h"
#include "folder_lock/selmor_texts.h"

namespace folder_lock {
namespace {

// The folder browser's title for each button.
const char* BrowseTitle(int direction) { return direction == kLockDirection ? "Lock the Folder" : "Unlock the Folder"; }

}  // namespace

// files_of is kept and handed to every HeldChoice built later, so each click reaches its folder
// the same way.
frmMain::frmMain(forms::FormView& view, FileSystem& paths, FilesOfFolder files_of)
    : view_(view), paths_(paths), files_of_(std::move(files_of)) {
  // Both buttons lead to LockOrUnlock; only the direction differs.
  view_.OnClick("cmdLock", [this] { cmdLock_Click(); });
  view_.OnClick("cmdUnlock", [this] { cmdUnlock_Click(); });
}

void frmMain::Open() { view_.Show({}); }

// Pairs the chooser's text of the path with the bytes the file system names it by, so messages and
// file access each use their own form.
ChosenFolder frmMain::ChosenFolderOf(const std::string& path) const { return {path, view_.FileNameBytes(path)}; }

std::optional<std::string> frmMain::ChooseFolder(int direction) {
  // No path from the browser ends the click with nothing held.
  std::optional<std::string> path = view_.ChooseFolder(BrowseTitle(direction));
  if (!path) return std::nullopt;
  *path = FolderAsChosen(std::move(*path));
  const NameReader read_name = [this](std::string_view name) { return view_.FileNameText(name); };
  // emplace replaces any folder an earlier click still held; building the HeldChoice opens, holds
  // and checks the folder at once.
  held_.emplace(paths_, direction, ChosenFolderOf(*path), read_name, files_of_);
  const FolderChoice& choice = held_->choice();
  // A refusal is shown before deciding, so the user learns why nothing happens next.
  if (choice.refusal) view_.ShowMessage(SelmorText(*choice.refusal));
  if (!choice.taken) {
    // Releases the folder at once when the choice is not taken.
    held_.reset();
    return std::nullopt;
  }
  // Only unlocking sets Pwd; frmUnlock compares the typed password against it.
  if (direction == kUnlockDirection) Pwd = choice.stored_password;
  return path;
}

template <typename Dialog>
void frmMain::RunDialog(const std::string& layout) {
  forms::LoadedForm loaded = view_.LoadDialog(layout, Dialog::kControls);
  if (!loaded.view) {
    // The dialog's constructor, which also zeroes lckAc, never runs here, so it is zeroed
    // explicitly.
    lckAc = 0;
    view_.ShowMessage(SelmorText({SelmorMessageId::kWindowNotBuilt, "", loaded.error}));
    return;
  }
  // The dialog must exist before RunModal so its click handlers are registered; it lives until the
  // modal loop returns.
  Dialog dialog(*this, *loaded.view);
  loaded.view->RunModal();
}

void frmMain::cmdLock_Click() { LockOrUnlock(kLockDirection); }

void frmMain::cmdUnlock_Click() { LockOrUnlock(kUnlockDirection); }

void frmMain::LockOrUnlock(int direction) {
  const bool locking = direction == kLockDirection;
  const std::optional<std::string> path = ChooseFolder(direction);
  if (!path) return;
  // Stored in the hidden box so txtFolder() can name the folder in the success message.
  view_.SetText("txtFolder", *path);
  if (locking) {
    RunDialog<frmPassword>("frmPassword");
  } else {
    RunDialog<frmUnlock>("frmUnlock");
  }
  held_.reset();  // the folder is let go once its dialog closes
  // Failures were already shown by the dialog over this window.
  if (lckAc != 1) return;
  view_.ShowMessage(SelmorText({locking ? SelmorMessageId::kLocked : SelmorMessageId::kUnlocked, txtFolder(), ""}));
}

}  // namespace folder_lock
