// The peer of the start-up measurements: the least a Qt Widgets program does to
// show a window of tarvik's size, ended by the same first-paint probe.
#include <QApplication>
#include <QWidget>

#include "apps/first_paint_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("minimal"));
  window.resize(465, 306);
  ostrel::FirstPaintProbe::WatchIfAsked(window);
  window.show();
  return QApplication::exec();
}
