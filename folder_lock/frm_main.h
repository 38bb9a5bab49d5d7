// selmor's main window, whatever shows it: lock or unlock a folder the user
// picks, through the password dialogs, which talk back through Pwd, lckAc and
// txtFolder. Every handler, title and message is decided here; the window
// system's view only shows what it is told and reports the clicks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "folder_lock/file_system.h"
#include "folder_lock/folder_choice.h"
#include "folder_lock/held_choice.h"
#include "forms/form_view.h"

namespace folder_lock {

class frmMain {
 public:
  // The controls the handlers act on; a layout without one is refused.
  static constexpr forms::RequiredControl kControls[] = {
      {"txtFolder", forms::ControlKind::kTextBox},
      {"cmdLock", forms::ControlKind::kKovaButton},
      {"cmdUnlock", forms::ControlKind::kKovaButton},
  };

  // Drives `view`, built from frmMain's layout. `paths` answers for the chosen
  // folder's path; the folder itself, once held, is reached through
  // `files_of` (tests pass a faulty file system there).
  frmMain(forms::FormView& view, FileSystem& paths, FilesOfFolder files_of = FilesThroughHandle());

  // Shows the window; loading it does nothing more.
  void Open();

  void cmdLock_Click();
  void cmdUnlock_Click();

  // The encoded password of the folder being unlocked (ANSI bytes).
  std::string Pwd;
  // Outcome of the last password dialog: 1 locked or unlocked, 0 not.
  std::int32_t lckAc = 0;
  // The chosen folder's path, as the hidden text box holds it.
  std::string txtFolder() const { return view_.Text("txtFolder"); }

  // The folder chosen by the click being handled, held until its dialog closes.
  HeldChoice& held_choice() { return *held_; }
  forms::FormView& view() { return view_; }
  // The folder as the rules take it: the chooser's text of its path and the
  // bytes the file system names it by.
  ChosenFolder ChosenFolderOf(const std::string& path) const;

 private:
  // The browsed folder if the rules take it for the pressed button; a refusal
  // is shown. Unlocking, Pwd becomes the password its lock file holds.
  std::optional<std::string> ChooseFolder(int direction);
  // The click of either button: the folder, the dialog, and the outcome told.
  void LockOrUnlock(int direction);
  // Shows the dialog modally and waits until it is closed. A dialog that
  // cannot be built says why and is not run; lckAc is then 0.
  template <typename Dialog>
  void RunDialog(const std::string& layout);

  forms::FormView& view_;
  FileSystem& paths_;
  FilesOfFolder files_of_;
  std::optional<HeldChoice> held_;
};

}  // namespace folder_lock
