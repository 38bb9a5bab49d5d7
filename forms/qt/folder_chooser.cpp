#include "forms/qt/folder_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <utility>

namespace forms {
namespace {

FolderChooser& Chooser() {
  static FolderChooser chooser;
  return chooser;
}

}  // namespace

void SetFolderChooser(FolderChooser chooser) { Chooser() = std::move(chooser); }

std::optional<QString> ChooseFolder(QWidget* owner, const QString& title) {
  if (Chooser()) return Chooser()(owner, title);
  // Qt's own dialog looks the same on every desktop and can be driven by
  // keyboard alone, which the end-to-end test relies on.
  const QString path = QFileDialog::getExistingDirectory(
      owner, title, QDir::homePath(), QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(path);
}

}  // namespace forms
