// The start-up probe of the Windows programs: it fires once, after the window
// and the control on it have both been painted, so a start-up measurement
// never ends on a half-drawn window.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "forms/win32/first_paint_probe.h"

namespace forms {
namespace {

std::vector<char>* g_events = nullptr;

// Notes 'w' for the window's paint and 'c' for the control's.
LRESULT CALLBACK NotingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT && g_events != nullptr) {
    g_events->push_back(GetParent(window) != nullptr ? 'c' : 'w');
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

const wchar_t* NotingClass() {
  static const wchar_t* name = [] {
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = NotingProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"OstrelFirstPaintNoting";
    RegisterClassW(&window_class);
    return window_class.lpszClassName;
  }();
  return name;
}

TEST(FirstPaintProbe, FiresOnceAfterTheWindowAndItsControlArePainted) {
  std::vector<char> events;
  g_events = &events;
  HWND window = CreateWindowExW(0, NotingClass(), L"probe", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 300, 200,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(CreateWindowExW(0, NotingClass(), L"", WS_CHILD | WS_VISIBLE, 8, 8, 97, 25, window, nullptr,
                            GetModuleHandleW(nullptr), nullptr),
            nullptr);
  ASSERT_TRUE(WatchFirstPaint(window, [&events] { events.push_back('!'); }));

  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);

  EXPECT_EQ(std::string(events.begin(), events.end()), "wc!w");
  DestroyWindow(window);
  g_events = nullptr;
}

}  // namespace
}  // namespace forms
