// tarvik: the site filter. Shows its window and runs until it is closed.
#include <QApplication>

#include "apps/first_paint_probe.h"
#include "forms/qt/message_box.h"
#include "site_filter/qt/form1.h"
#include "site_filter/qt/tarvik_messages.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik"));
  QApplication::setDesktopFileName(QStringLiteral("tarvik"));
  site_filter::Form1 window;
  if (!window.LoadError().empty()) {
    forms::ShowMessage(nullptr, {QString::fromStdString(window.LoadError()),
                                 QString::fromUtf8(site_filter::kTarvikMessageTitle), forms::MessageIcon::kCritical});
    return 1;
  }
  window.Load();
  ostrel::FirstPaintProbe::WatchIfAsked(window);
  window.show();
  return QApplication::exec();
}
