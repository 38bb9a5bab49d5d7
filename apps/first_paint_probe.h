// For start-up measurements: with OSTREL_EXIT_AFTER_FIRST_PAINT set, the program
// ends as soon as its window has been painted once, so a timer around the whole
// process measures start to first painted window. Without it nothing changes.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace ostrel {

class FirstPaintProbe : public QObject {
 public:
  static void WatchIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("OSTREL_EXIT_AFTER_FIRST_PAINT")) return;
    window.installEventFilter(new FirstPaintProbe(&window));
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The paint runs after this filter returns; the quit is queued behind it.
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }

 private:
  explicit FirstPaintProbe(QObject* parent) : QObject(parent) {}
};

}  // namespace ostrel
