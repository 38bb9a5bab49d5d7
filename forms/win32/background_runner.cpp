#include "forms/win32/background_runner.h"

namespace forms {
namespace {

constexpr UINT kResultReady = WM_APP + 1;

const wchar_t* ReceiverClass() {
  static const wchar_t* name = [] {
    WNDCLASSEXW window_class = {};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"OstrelBackgroundResult";
    RegisterClassExW(&window_class);
    return L"OstrelBackgroundResult";
  }();
  return name;
}

}  // namespace

// Made at the first work rather than with the window: a window is made
// before the first paint for nothing the user sees, costing the start the
// window system's round trips (under Wine, the server's), while most runs
// start their first work only after the window is up.
bool BackgroundRunner::MakeReceiver() {
  if (receiver_) return true;
  receiver_ = CreateWindowExW(0, ReceiverClass(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
  if (!receiver_) return false;
  SetWindowLongPtrW(receiver_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(receiver_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BackgroundRunner::WindowProc));
  return true;
}

BackgroundRunner::~BackgroundRunner() {
  thread_.Wait();
  // A result posted but not yet taken goes with the window.
  if (receiver_) DestroyWindow(receiver_);
}

void BackgroundRunner::Run(BackgroundWork work) {
  if (!MakeReceiver()) {
    // No way back to the window thread: the work runs on it, as it would
    // have without a thread of its own.
    if (std::function<void()> result = work()) result();
    return;
  }
  thread_.Run(std::move(work));
}

void BackgroundRunner::Hold(std::function<void()> result) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    result_ = std::move(result);
  }
  PostMessageW(receiver_, kResultReady, 0, 0);
}

void BackgroundRunner::Deliver() {
  std::function<void()> result;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    result = std::move(result_);
    result_ = nullptr;
  }
  if (result) result();
}

LRESULT CALLBACK BackgroundRunner::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kResultReady) {
    auto* runner = reinterpret_cast<BackgroundRunner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (runner) runner->Deliver();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace forms
