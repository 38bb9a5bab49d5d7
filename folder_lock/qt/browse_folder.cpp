#include "folder_lock/qt/browse_folder.h"

#include "forms/qt/folder_chooser.h"

namespace folder_lock {

std::optional<QString> BrowseFolder(QWidget* owner, const QString& title) {
  std::optional<QString> chosen = forms::ChooseFolder(owner, title);
  if (!chosen) return std::nullopt;
#ifdef _WIN32
  return chosen->trimmed();
#else
  return chosen;
#endif
}

}  // namespace folder_lock
