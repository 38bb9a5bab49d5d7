/*
 * Each finished result becomes a queued call on a window-thread QObject, so it runs there.
 */
#include "forms/qt/background_runner.h"

#include <QMetaObject>

namespace forms {

BackgroundRunner::BackgroundRunner()
    : receiver_(std::make_unique<QObject>()), thread_([receiver = receiver_.get()](std::function<void()> result) {
        QMetaObject::invokeMethod(receiver, std::move(result), Qt::QueuedConnection);
      }) {}

}  // namespace forms
