// selmor's main window: lock or unlock a folder the user picks, through the
// password dialogs, which talk back through Pwd, lckAc and txtFolder.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "folder_lock/file_system.h"
#include "folder_lock/lock_engine.h"
#include "forms/qt/form_builder.h"

class QLineEdit;

namespace folder_lock {

// The folder's path as the file system names it: the bytes the chooser's text
// of it stands for (QFile::encodeName).
std::string FolderPathBytes(const QString& path);

class frmMain : public QWidget {
 public:
  // The window over this computer's files.
  frmMain();
  // The window over the given file system: for tests.
  explicit frmMain(std::unique_ptr<FileSystem> files);

  // Empty when the window was built from its layout.
  const std::string& LoadError() const { return load_error_; }

  // The encoded password of the folder being unlocked (ANSI bytes).
  std::string Pwd;
  // Outcome of the last password dialog: 1 locked or unlocked, 0 not.
  std::int32_t lckAc = 0;
  QLineEdit* txtFolder() const;
  QWidget* cmdLock() const;
  QWidget* cmdUnlock() const;

  // Locks (0) or unlocks (1) the folder; a failure is reported to the caller.
  LockOutcome LockFolder(const std::string& path, int lockz, std::string_view password, int lock_action,
                         bool lock_hide);
  FileSystem& files() { return *files_; }

  void cmdLock_Click();
  void cmdUnlock_Click();

 private:
  // The browsed folder if it passes the refusals of the pressed button.
  std::optional<QString> ChooseFolder(bool locking);
  bool ReadStoredPassword(const QString& path);

  std::unique_ptr<FileSystem> files_;
  forms::Form form_;
  std::string load_error_;
};

}  // namespace folder_lock
