// For start-up measurements: with OSTREL_EXIT_AFTER_FIRST_PAINT set, the program
// ends once its window has been painted, so a timer around the whole process
// measures start to first painted window. Set to "paint", it ends right after
// that paint, dropping what the program queued behind it (tarvik's start fill);
// set to anything else, that queued work runs first. Unset, nothing changes.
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
    const bool paint_only = qgetenv("OSTREL_EXIT_AFTER_FIRST_PAINT") == "paint";
    window.installEventFilter(new FirstPaintProbe(&window, paint_only));
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The paint runs after this filter returns; the quit is queued behind it,
    // and for a paint-only measurement ahead of the program's own queued work.
    if (event->type() == QEvent::Paint && !asked_) {
      asked_ = true;
      QCoreApplication::postEvent(this, new QEvent(QEvent::User),
                                  paint_only_ ? Qt::HighEventPriority : Qt::LowEventPriority);
    }
    return false;
  }

  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    // The quit alone would not keep queued work from running before the loop ends.
    if (paint_only_) QCoreApplication::removePostedEvents(nullptr);
    QCoreApplication::quit();
    return true;
  }

 private:
  FirstPaintProbe(QObject* parent, bool paint_only) : QObject(parent), paint_only_(paint_only) {}
  bool paint_only_;
  bool asked_ = false;
};

}  // namespace ostrel
