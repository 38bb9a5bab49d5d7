// The button to Windows' accessibility: the IAccessible a screen reader gets through
// WM_GETOBJECT, built on the system's standard object for the surface, which keeps
// answering where the button adds nothing (place, parent, navigation).
#pragma once

#include <windows.h>

namespace styled_button {

// The answer to WM_GETOBJECT for the client area of a button's surface; false for any
// other object the system asks about, which DefWindowProc then answers.
bool AnswerAccessibleObject(HWND surface, WPARAM wparam, LPARAM lparam, LRESULT& answer);

// Posted to a surface when an assistive tool asks for the default action: the press runs
// once the tool has its answer, so a modal window it opens does not keep the tool waiting.
UINT AccessibleActionMessage();

}  // namespace styled_button
