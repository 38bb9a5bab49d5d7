// Work for a thread other than the window's: each run on a thread of its own,
// its result handed back to the window thread through its event loop.
#pragma once

#include <QObject>
#include <memory>
#include <thread>

#include "forms/form_view.h"

namespace forms {

class BackgroundRunner {
 public:
  // Made on the window thread, which the results go back to.
  BackgroundRunner();
  // Waits for the work in flight; a result not yet delivered is dropped.
  ~BackgroundRunner();
  BackgroundRunner(const BackgroundRunner&) = delete;
  BackgroundRunner& operator=(const BackgroundRunner&) = delete;

  void Run(BackgroundWork work);

 private:
  // Lives on the window thread: the queued results are its calls, and go
  // with it.
  std::unique_ptr<QObject> receiver_;
  std::thread thread_;
};

}  // namespace forms
