// A shown top-level window for the button tests, and helpers to drive it.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

#include "styled_button/persistence/property_bag.h"
#include "styled_button/win32/kova_button_window.h"

namespace styled_button {

class TestWindow {
 public:
  TestWindow();
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // A button from stored properties, placed at (x, y) 97 x 25 and shown.
  KovaButtonWindow* AddButton(std::string_view bag_text, std::string_view name, int x = 20, int y = 20);

  // Messages the window's own procedure saw, in order.
  static std::vector<UINT>& Seen();

 private:
  HWND hwnd_ = nullptr;
};

PropertyBag StoredBag(std::string_view text);
// Handles every message waiting in the thread's queue.
void PumpMessages();
// lParam of a mouse message at (x, y).
LPARAM At(int x, int y);
// Whether the program runs under Wine (ntdll exports wine_get_version there).
bool RunningUnderWine();

}  // namespace styled_button
