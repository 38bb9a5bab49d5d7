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
  // The desktop's own chooser (its native dialog or the file-chooser portal) brings
  // the user's bookmarks and recent places; Qt shows its widget dialog only where the
  // desktop offers none.
  const QString path = QFileDialog::getExistingDirectory(owner, title, QDir::homePath(), QFileDialog::ShowDirsOnly);
  if (path.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(path);
}

}  // namespace forms
