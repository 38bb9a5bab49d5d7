/*
 * Sets up the common controls when the thread's object is made, joins OLE on demand once per
 * thread, and leaves it in the destructor only if this thread joined.
 */
#include "forms/win32/window_thread.h"

// windows.h first: commctrl.h and ole2.h build on it.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "platform/system_function.h"

namespace forms {
namespace {

// Per thread, because OLE is joined per thread; it is set only after OleInitialize succeeds.
thread_local bool ole_joined = false;

}  // namespace

WindowThread::WindowThread() {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
}

WindowThread::~WindowThread() {
  if (!ole_joined) return;
  // ole32 is loaded already: the thread joined through it.
  const auto leave = platform::SystemFunction<decltype(::OleUninitialize)>(L"ole32.dll", "OleUninitialize");
  if (leave.ok()) leave.value()();
  ole_joined = false;
}

platform::MaybeError JoinOle() {
  if (ole_joined) return std::nullopt;
  // Looked up once per process and kept, so later joins from any thread skip the lookup.
  static const auto join = platform::SystemFunction<decltype(::OleInitialize)>(L"ole32.dll", "OleInitialize");
  if (!join.ok()) return join.error();
  const HRESULT result = join.value()(nullptr);
  if (FAILED(result)) return platform::ErrorFromNumber(static_cast<int>(result));
  ole_joined = true;
  return std::nullopt;
}

}  // namespace forms
