#include "forms/win32/first_paint_probe.h"

// windows.h first: commctrl.h builds on it.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>

namespace forms {
namespace {

constexpr UINT_PTR kSubclassId = 0x0F1257;

LRESULT CALLBACK FirstPaintProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
  if (message != WM_PAINT && message != WM_NCDESTROY) return DefSubclassProc(window, message, wparam, lparam);
  const LRESULT result = DefSubclassProc(window, message, wparam, lparam);
  auto* painted = reinterpret_cast<std::function<void()>*>(data);
  RemoveWindowSubclass(window, FirstPaintProc, kSubclassId);
  if (message == WM_PAINT) {
    // The controls are separate windows, painted after their parent: the
    // window counts as painted once they are too.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    (*painted)();
  }
  delete painted;
  return result;
}

}  // namespace

bool WatchFirstPaint(HWND window, std::function<void()> painted) {
  auto* kept = new std::function<void()>(std::move(painted));
  if (SetWindowSubclass(window, FirstPaintProc, kSubclassId, reinterpret_cast<DWORD_PTR>(kept))) return true;
  delete kept;
  return false;
}

void ExitAfterFirstPaintIfAsked(HWND window) {
  const char* asked = std::getenv("OSTREL_EXIT_AFTER_FIRST_PAINT");
  if (asked == nullptr || *asked == '\0') return;
  WatchFirstPaint(window, [] { ExitProcess(0); });
}

}  // namespace forms
