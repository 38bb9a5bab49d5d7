// Work run off the window thread, one run at a time, on a thread of its own;
// what the work returns is handed to a window system's way back to the window
// thread.
#pragma once

#include <functional>
#include <thread>

#include "forms/form_view.h"

namespace forms {

class BackgroundThread {
 public:
  // Called on the work's thread with what the work returned, to carry it to
  // the window thread.
  using PostBack = std::function<void(std::function<void()> result)>;

  explicit BackgroundThread(PostBack post_back) : post_back_(std::move(post_back)) {}
  // Waits for the work in flight.
  ~BackgroundThread();
  BackgroundThread(const BackgroundThread&) = delete;
  BackgroundThread& operator=(const BackgroundThread&) = delete;

  void Run(BackgroundWork work);
  // Waits for the work in flight, if any, to end.
  void Wait();

 private:
  PostBack post_back_;
  std::thread thread_;
};

}  // namespace forms
