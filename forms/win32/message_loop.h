// The window thread's message loop: keyboard navigation (Tab, arrow and
// access keys) goes through the dialog manager for every form.
#pragma once

#include <windows.h>

#include <functional>

namespace forms {

// Hands one message to its window: to the dialog manager first when it is
// meant for a form or one of its controls.
void DispatchOne(MSG& message);

// Runs until WM_QUIT; its exit code.
int RunMessageLoop();

// Runs until `done` is true or WM_QUIT comes, which is posted again for the
// outer loop. False when WM_QUIT ended it.
bool RunMessagesUntil(const std::function<bool()>& done);

}  // namespace forms
