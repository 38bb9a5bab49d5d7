// Saves a rectangle of the X display as a PNG: the end-to-end tests' camera.
//   screen_grab OUT.png X Y WIDTH HEIGHT
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: screen_grab OUT.png X Y WIDTH HEIGHT\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    std::fprintf(stderr, "screen_grab: no screen\n");
    return 1;
  }
  const int x = QByteArray(argv[2]).toInt(), y = QByteArray(argv[3]).toInt();
  const int width = QByteArray(argv[4]).toInt(), height = QByteArray(argv[5]).toInt();
  const QPixmap shot = screen->grabWindow(0, x, y, width, height);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "screen_grab: could not save %s\n", argv[1]);
    return 1;
  }
  return 0;
}
