// The peer of the start-up measurements: the least a Qt Widgets program does to
// show a window of tarvik's size with one push button (so, like every real window,
// it loads the desktop's fonts), ended by the same first-paint probe.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "apps/first_paint_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("minimal"));
  window.resize(465, 306);
  QPushButton button(QStringLiteral("OK"), &window);
  button.setGeometry(8, 8, 97, 25);
  ostrel::FirstPaintProbe::WatchIfAsked(window);
  window.show();
  return QApplication::exec();
}
