// Work for a thread other than the window's, its result posted back to the
// window thread, whose message loops (modal ones included) run it.
#pragma once

#include <windows.h>

#include <functional>
#include <mutex>

#include "forms/background_thread.h"
#include "forms/form_view.h"

namespace forms {

class BackgroundRunner {
 public:
  BackgroundRunner() = default;
  // Waits for the work in flight; a result not yet delivered is dropped.
  ~BackgroundRunner();
  BackgroundRunner(const BackgroundRunner&) = delete;
  BackgroundRunner& operator=(const BackgroundRunner&) = delete;

  // Called on the window thread, which the results go back to.
  void Run(BackgroundWork work);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  // The receiver, made on the calling (window) thread unless it is made
  // already; false where it cannot be.
  bool MakeReceiver();
  void Hold(std::function<void()> result);
  void Deliver();

  // A message-only window of the window thread that the results are posted
  // to; written only on the window thread, before a work that uses it starts.
  HWND receiver_ = nullptr;
  std::mutex mutex_;
  std::function<void()> result_;  // under mutex_
  // Last: it ends, and so stops using the members above, first.
  BackgroundThread thread_{[this](std::function<void()> result) { Hold(std::move(result)); }};
};

}  // namespace forms
