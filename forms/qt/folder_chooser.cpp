#include "forms/qt/folder_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <utility>

#include "forms/seam.h"

namespace forms {

void SetFolderChooser(FolderChooser chooser) { SeamAnswerer<FolderChooser>() = std::move(chooser); }

std::optional<QString> ChooseFolder(QWidget* owner, const QString& title) {
  if (const FolderChooser& chooser = SeamAnswerer<FolderChooser>()) return chooser(owner, title);
  // The desktop's own chooser (its native dialog or the file-chooser portal) brings
  // the user's bookmarks and recent places; Qt shows its widget dialog only where the
  // desktop offers none.
  const QString path = QFileDialog::getExistingDirectory(owner, title, QDir::homePath(), QFileDialog::ShowDirsOnly);
  if (path.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(path);
}

}  // namespace forms
