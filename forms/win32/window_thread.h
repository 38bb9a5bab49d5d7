// What the window thread sets up before its first window: the common controls
// (version 6, as the manifests ask). OLE, which only the shell's folder browser
// needs, is joined when first browsed (JoinOle): loading it at start would
// delay every first paint for a dialog most runs never open.
#pragma once

#include "platform/system_error.h"

namespace forms {

class WindowThread {
 public:
  WindowThread();
  // Leaves OLE if the thread joined it.
  ~WindowThread();
  WindowThread(const WindowThread&) = delete;
  WindowThread& operator=(const WindowThread&) = delete;
};

// Joins the calling thread to OLE, once; the reason where it cannot.
platform::MaybeError JoinOle();

}  // namespace forms
