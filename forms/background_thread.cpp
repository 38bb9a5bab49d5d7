#include "forms/background_thread.h"

namespace forms {

BackgroundThread::~BackgroundThread() { Wait(); }

void BackgroundThread::Wait() {
  if (thread_.joinable()) thread_.join();
}

void BackgroundThread::Run(BackgroundWork work) {
  // The previous run has handed its result over, or is about to.
  Wait();
  thread_ = std::thread([this, work = std::move(work)] {
    if (std::function<void()> result = work()) post_back_(std::move(result));
  });
}

}  // namespace forms
