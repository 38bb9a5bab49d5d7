#include "forms/win32/window_thread.h"

// windows.h first: commctrl.h and ole2.h build on it.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

namespace forms {

WindowThread::WindowThread() {
  ole_ = SUCCEEDED(OleInitialize(nullptr));
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
}

WindowThread::~WindowThread() {
  if (ole_) OleUninitialize();
}

}  // namespace forms
