#include "forms/qt/background_runner.h"

#include <QMetaObject>

namespace forms {

BackgroundRunner::BackgroundRunner() : receiver_(std::make_unique<QObject>()) {}

BackgroundRunner::~BackgroundRunner() {
  if (thread_.joinable()) thread_.join();
}

void BackgroundRunner::Run(BackgroundWork work) {
  // The previous run has handed its result over, or is about to.
  if (thread_.joinable()) thread_.join();
  thread_ = std::thread([receiver = receiver_.get(), work = std::move(work)] {
    std::function<void()> deliver = work();
    if (!deliver) return;
    QMetaObject::invokeMethod(receiver, std::move(deliver), Qt::QueuedConnection);
  });
}

}  // namespace forms
