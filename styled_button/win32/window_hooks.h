// Feeds the control's message hooks from Win32: a hooked window (a button's
// surface, its parent window) is subclassed with SetWindowSubclass, and each of
// its messages travels the window's hook chain around the window's own procedure,
// so a control called after sees the window as it is once the message is handled.
#pragma once

#include <windows.h>

namespace styled_button {

// Subclasses `window` for the hooks; a window is subclassed once however many
// buttons ask. The subclass leaves with the window.
bool FeedHooksFrom(HWND window);

}  // namespace styled_button
