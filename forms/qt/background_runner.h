// Work for a thread other than the window's, its result handed back to the
// window thread through Qt's event loop.
#pragma once

#include <QObject>
#include <memory>

#include "forms/background_thread.h"
#include "forms/form_view.h"

namespace forms {

class BackgroundRunner {
 public:
  // Made on the window thread, which the results go back to. Gone, it has
  // waited for the work in flight and drops a result not yet delivered.
  BackgroundRunner();

  void Run(BackgroundWork work) { thread_.Run(std::move(work)); }

 private:
  // Lives on the window thread: the queued results are its calls, and go
  // with it, after the thread has ended.
  std::unique_ptr<QObject> receiver_;
  BackgroundThread thread_;
};

}  // namespace forms
