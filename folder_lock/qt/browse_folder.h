// Lets the user pick a folder in the desktop's folder chooser.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace folder_lock {

// The chosen folder's full path without surrounding spaces, or nullopt when
// nothing was chosen.
std::optional<QString> BrowseFolder(QWidget* owner, const QString& title);

}  // namespace folder_lock
