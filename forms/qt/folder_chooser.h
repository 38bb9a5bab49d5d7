// The desktop's folder chooser. Tests answer it through SetFolderChooser.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace forms {

// The chosen folder's full path, or nullopt when the user cancelled.
std::optional<QString> ChooseFolder(QWidget* owner, const QString& title);

// While a chooser is set, it answers instead of the dialog.
using FolderChooser = std::function<std::optional<QString>(QWidget* owner, const QString& title)>;
void SetFolderChooser(FolderChooser chooser);

}  // namespace forms
