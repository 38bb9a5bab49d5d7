#include "forms/qt/after_first_paint.h"

#include <QEvent>
#include <QTimer>

namespace forms {
namespace {

// Lives as the window's child until it has run its work once.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget& window, std::function<void()> then, std::chrono::milliseconds fallback)
      : QObject(&window), window_(window), then_(std::move(then)) {
    window.installEventFilter(this);
    fallback_.setSingleShot(true);
    connect(&fallback_, &QTimer::timeout, this, &FirstPaintWatch::Run);
    // Counted from when the event loop runs, which is also when the first
    // paint can come: however long building and showing the window took (a
    // slow machine, a profiler), the fallback does not overtake that paint.
    QMetaObject::invokeMethod(
        this,
        [this, fallback] {
          if (then_) fallback_.start(fallback);
        },
        Qt::QueuedConnection);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) {
      // The window's own paint event comes first: its controls are painted
      // and the whole is flushed to the screen before a queued call runs.
      window_.removeEventFilter(this);
      fallback_.stop();
      QMetaObject::invokeMethod(this, &FirstPaintWatch::Run, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Run() {
    if (!then_) return;
    window_.removeEventFilter(this);
    fallback_.stop();
    std::function<void()> then = std::move(then_);
    then_ = nullptr;
    deleteLater();
    then();
  }

  QWidget& window_;
  std::function<void()> then_;
  QTimer fallback_;
};

}  // namespace

void RunAfterFirstPaint(QWidget& window, std::function<void()> then, std::chrono::milliseconds fallback) {
  new FirstPaintWatch(window, std::move(then), fallback);
}

}  // namespace forms
