// What the window thread sets up before its first window: COM for the shell's
// folder browser, and the common controls (version 6, as the manifests ask).
#pragma once

namespace forms {

class WindowThread {
 public:
  WindowThread();
  ~WindowThread();
  WindowThread(const WindowThread&) = delete;
  WindowThread& operator=(const WindowThread&) = delete;

 private:
  bool ole_ = false;
};

}  // namespace forms
