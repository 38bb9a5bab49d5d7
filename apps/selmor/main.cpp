// selmor: the folder lock. Shows its window and runs until it is closed.
#include <QApplication>

#include "apps/first_paint_probe.h"
#include "folder_lock/frm_main.h"
#include "folder_lock/qt/selmor_layouts.h"
#include "folder_lock/real_file_system.h"
#include "folder_lock/selmor_texts.h"
#include "forms/qt/message_box.h"
#include "forms/qt/widget_form_view.h"

// Builds frmMain, hands it the real file system, and runs the Qt event loop; the process's exit
// status is exec's, or 1 when the window cannot be built.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("selmor"));
  QApplication::setDesktopFileName(QStringLiteral("selmor"));
  // With no parent, the view is a top-level window; on failure view.view is null and view.error
  // holds the reason the message shows.
  forms::Loaded<forms::WidgetFormView> view =
      forms::WidgetFormView::Load(folder_lock::SelmorLayouts(), "frmMain", nullptr, folder_lock::frmMain::kControls);
  if (!view.view) {
    forms::ShowMessage(nullptr,
                       folder_lock::SelmorText({folder_lock::SelmorMessageId::kWindowNotBuilt, "", view.error}));
    return 1;
  }
  folder_lock::RealFileSystem files;
  folder_lock::frmMain window(*view.view, files);
  // Placed before Open so it can watch the window's first paint; it does nothing unless
  // OSTREL_EXIT_AFTER_FIRST_PAINT is set.
  ostrel::FirstPaintProbe::WatchIfAsked(view.view->widget());
  window.Open();
  return QApplication::exec();
}
