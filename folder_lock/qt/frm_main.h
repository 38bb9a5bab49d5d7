// selmor's main window: lock or unlock a folder the user picks, through the
// password dialogs, which talk back through Pwd, lckAc and txtFolder.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "folder_lock/folder_choice.h"
#include "folder_lock/held_choice.h"
#include "folder_lock/real_file_system.h"
#include "folder_lock/lock_engine.h"
#include "forms/qt/form_builder.h"

class QLineEdit;

namespace folder_lock {

// The chooser's text of a folder's path with the bytes it stands for
// (QFile::encodeName), as the rules take it.
ChosenFolder ChosenFolderOf(const QString& path);
// How Qt, and so its folder chooser, reads a file name's bytes (QFile::decodeName).
std::string ReadNameAsQtDoes(std::string_view name);

class frmMain : public QWidget {
 public:
  // The window over this computer's files.
  frmMain();
  // The window reaching the chosen folder through the given file system: for tests.
  explicit frmMain(FilesOfFolder files_of);

  // Empty when the window was built from its layout.
  const std::string& LoadError() const { return load_error_; }

  // The encoded password of the folder being unlocked (ANSI bytes).
  std::string Pwd;
  // Outcome of the last password dialog: 1 locked or unlocked, 0 not.
  std::int32_t lckAc = 0;
  QLineEdit* txtFolder() const;
  QWidget* cmdLock() const;
  QWidget* cmdUnlock() const;

  // The folder chosen by the click being handled, held until it ends.
  HeldChoice& held_choice() { return *held_; }

  void cmdLock_Click();
  void cmdUnlock_Click();

 private:
  // The browsed folder if the rules take it for the pressed button; a refusal
  // is shown. Unlocking, Pwd becomes the password its lock file holds.
  std::optional<QString> ChooseFolder(int direction);

  RealFileSystem paths_;
  FilesOfFolder files_of_;
  std::optional<HeldChoice> held_;
  forms::Form form_;
  std::string load_error_;
};

}  // namespace folder_lock
