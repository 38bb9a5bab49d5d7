// selmor: the folder lock. Shows its window and runs until it is closed.
#include <QApplication>

#include "apps/first_paint_probe.h"
#include "folder_lock/qt/frm_main.h"
#include "forms/qt/message_box.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("selmor"));
  QApplication::setDesktopFileName(QStringLiteral("selmor"));
  folder_lock::frmMain window;
  if (!window.LoadError().empty()) {
    forms::ShowMessage(nullptr, {QString::fromStdString(window.LoadError()), QStringLiteral("Selmor"),
                                 platform::MessageBoxIcon::kCritical});
    return 1;
  }
  ostrel::FirstPaintProbe::WatchIfAsked(window);
  window.show();
  return QApplication::exec();
}
