// Lets the user pick a folder in the desktop's folder chooser.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace folder_lock {

// The chosen folder's full path, or nullopt when nothing was chosen. Only on
// Windows, where names cannot end in spaces, are surrounding spaces trimmed:
// elsewhere "twin " is another folder than "twin", and the path is kept as chosen.
std::optional<QString> BrowseFolder(QWidget* owner, const QString& title);

}  // namespace folder_lock
