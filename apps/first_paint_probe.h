// For start-up measurements: with OSTREL_EXIT_AFTER_FIRST_PAINT set, the program
// ends as soon as its window has been painted once, so a timer around the whole
// process measures start to first painted window. Without it nothing changes.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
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
    // The paint runs after this filter returns; the quit is queued behind it,
    // ahead of whatever the program queued for after its first paint.
    if (event->type() == QEvent::Paint && !asked_) {
      asked_ = true;
      QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
    }
    return false;
  }

  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    // Work waiting for the first paint (tarvik's start fill) is not part of
    // the start to it, and the quit would not stop it from running first.
    QCoreApplication::removePostedEvents(nullptr);
    QCoreApplication::quit();
    return true;
  }

 private:
  explicit FirstPaintProbe(QObject* parent) : QObject(parent) {}
  bool asked_ = false;
};

}  // namespace ostrel
