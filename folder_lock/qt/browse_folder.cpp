/*
 * Shows the desktop chooser, then passes the chosen path through FolderAsChosen by way of a
 * std::string round trip; a cancelled chooser gives nullopt.
 */
#include "folder_lock/qt/browse_folder.h"

#include "folder_lock/folder_choice.h"
#include "forms/qt/folder_chooser.h"

namespace folder_lock {

std::optional<QString> BrowseFolder(QWidget* owner, const QString& title) {
  std::optional<QString> chosen = forms::ChooseFolder(owner, title);
  if (!chosen) return std::nullopt;
  return QString::fromStdString(FolderAsChosen(chosen->toStdString()));
}

}  // namespace folder_lock
