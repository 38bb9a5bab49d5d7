// The folder chooser the programs open when no test answers for it.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include "forms/qt/folder_chooser.h"

namespace forms {
namespace {

// Without a seam the chooser is the desktop's: the widget dialog appears here only
// because the offscreen platform has no native one, and it must not have been forced.
TEST(FolderChooser, LeavesTheChoiceOfDialogToTheDesktop) {
  struct Seen {
    bool found = false;
    bool forcedWidgetDialog = true;
    bool directoriesOnly = false;
    QString title;
  } seen;
  QTimer::singleShot(0, [&seen] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      seen.found = true;
      seen.forcedWidgetDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
      seen.directoriesOnly = dialog->fileMode() == QFileDialog::Directory;
      seen.title = dialog->windowTitle();
      dialog->reject();
    }
  });
  EXPECT_EQ(ChooseFolder(nullptr, QStringLiteral("Lock the Folder")), std::nullopt);
  ASSERT_TRUE(seen.found);
  EXPECT_FALSE(seen.forcedWidgetDialog);
  EXPECT_TRUE(seen.directoriesOnly);
  EXPECT_EQ(seen.title, QStringLiteral("Lock the Folder"));
}

TEST(FolderChooser, ASetChooserAnswersInsteadOfTheDialog) {
  SetFolderChooser([](QWidget*, const QString& title) -> std::optional<QString> { return "/picked/" + title; });
  EXPECT_EQ(ChooseFolder(nullptr, QStringLiteral("x")), QStringLiteral("/picked/x"));
  SetFolderChooser({});
}

}  // namespace
}  // namespace forms
