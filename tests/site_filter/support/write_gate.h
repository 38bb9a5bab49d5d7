// A hosts writer whose writes wait, on the thread they run on, while the test
// holds the gate shut, as a write waits while the administrator password is
// asked. The wait is bounded, so that a window that writes on its own thread
// fails its test rather than hanging it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "site_filter/list_editor.h"

namespace site_filter_test {

class WriteGate {
 public:
  // Writes the file at `hosts` directly once the gate lets the write through.
  site_filter::HostsWriter Writer(const std::string& hosts) {
    return [this, writer = site_filter::FileHostsWriter(hosts)](const site_filter::HostsEdit& edit) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
      }
      return writer(edit);
    };
  }

  void Shut() { Set(false); }
  void Open() { Set(true); }
  // How many writes have reached the gate.
  int entered() {
    std::lock_guard<std::mutex> lock(mutex_);
    return entered_;
  }

 private:
  void Set(bool open) {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = open;
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
  int entered_ = 0;
};

}  // namespace site_filter_test
