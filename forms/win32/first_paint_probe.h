// For start-up measurements: with OSTREL_EXIT_AFTER_FIRST_PAINT set, the
// program ends as soon as its window and the controls on it have been painted
// once, so a timer around the whole process measures start to first painted
// window. Without it nothing changes.
#pragma once

#include <windows.h>

#include <functional>

namespace forms {

// Runs `painted` once, right after the first WM_PAINT of `window` and the
// paints its child windows had waiting then.
bool WatchFirstPaint(HWND window, std::function<void()> painted);

// Ends the process at the first paint of `window` when the environment asks
// for it. What a program does after showing its window (tarvik's start fill
// and hosts write) comes after the paint the user sees, so it is not counted.
void ExitAfterFirstPaintIfAsked(HWND window);

}  // namespace forms
