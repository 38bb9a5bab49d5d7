/*
 * Builds the shown top-level window the button tests drive, and the helpers to add buttons to it,
 * parse stored properties and run the thread's queue. The window class is registered once per
 * process. Its procedure appends each message to the shared Seen list before default handling, and
 * the hook tests read that list to tell when the window's own procedure ran. Both construction and
 * destruction pump the queue, so messages from showing and from teardown are handled before a test
 * goes on.
 */
#include "support/test_window.h"

#include <gtest/gtest.h>

#include "styled_button/persistence/bag_text_format.h"

namespace styled_button {
namespace {

// Every message is recorded, including those sent while the window is still being created or
// destroyed.
LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  TestWindow::Seen().push_back(message);
  return DefWindowProcW(window, message, wparam, lparam);
}

const wchar_t* kTestClass = L"OstrelButtonTestWindow";

}  // namespace

std::vector<UINT>& TestWindow::Seen() {
  static std::vector<UINT> seen;
  return seen;
}

TestWindow::TestWindow() {
  // The static initialiser registers the class on the first construction only; registering the
  // same class name a second time would fail.
  static const ATOM atom = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kTestClass;
    return RegisterClassExW(&wc);
  }();
  EXPECT_NE(atom, 0);
  // WS_EX_CONTROLPARENT brings the buttons inside this window into dialog-manager navigation.
  hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kTestClass, L"Ostrel", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 40, 40,
                          320, 160, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  EXPECT_NE(hwnd_, nullptr);
  ShowWindow(hwnd_, SW_SHOW);
  // Bringing the window to the foreground lets focus and activation tests start from an active
  // window.
  SetForegroundWindow(hwnd_);
  UpdateWindow(hwnd_);
  PumpMessages();
}

TestWindow::~TestWindow() {
  DestroyWindow(hwnd_);
  PumpMessages();
}

KovaButtonWindow* TestWindow::AddButton(std::string_view bag_text, std::string_view name, int x, int y) {
  KovaButtonWindow* button = CreateKovaButtonWindow(StoredBag(bag_text), hwnd_, name);
  // The 97 x 25 size here is the size the tests assert for each button's surface.
  button->setGeometry(x, y, 97, 25);
  button->show();
  UpdateWindow(button->hwnd());
  PumpMessages();
  return button;
}

PropertyBag StoredBag(std::string_view text) {
  const ParseResult<PropertyBag> parsed = ParseBagText(text);
  EXPECT_TRUE(parsed.ok()) << parsed.error();
  // A parse failure marks the test as failed, but the test then goes on with an empty bag.
  return parsed.ok() ? parsed.value() : PropertyBag{};
}

void PumpMessages() {
  MSG message;
  // A null window lets this take messages for every window of the thread; the loop returns once
  // the queue is empty.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace styled_button
