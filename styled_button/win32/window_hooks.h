// Feeds the control's message hooks from Win32: each message of a hooked window
// travels the window's hook chain around the window's own procedure, so a
// control called after sees the window as it is once the message is handled.
// A button's surface carries its own messages through the chain from its
// procedure, as may a parent window that marks itself with FeedsOwnHooks; any
// other window (a button's parent) is subclassed with SetWindowSubclass for it.
#pragma once

#include <windows.h>

#include <functional>

namespace styled_button {

// The window's own handling of a message, which the hooks run around.
using OwnHandling = std::function<LRESULT(UINT message, WPARAM wparam, LPARAM lparam)>;

// Carries one message of `window` through its hook chain around `own`; straight
// to `own` when the window is not hooked. A surface's own procedure calls this,
// so its messages need no subclass: under Wine each message through one asks
// the server for the window's subclass property, twice.
LRESULT DeliverThroughHooks(HWND window, UINT message, WPARAM wparam, LPARAM lparam, const OwnHandling& own);

// Marks `window` as one whose procedure passes every message, WM_NCDESTROY
// included, to DeliverThroughHooks from its WM_NCCREATE on, so FeedHooksFrom
// leaves it unsubclassed. The mark goes with the window's WM_NCDESTROY.
void FeedsOwnHooks(HWND window);

// Subclasses `window` for the hooks; a window is subclassed once however many
// buttons ask. The subclass leaves with the window.
bool FeedHooksFrom(HWND window);

}  // namespace styled_button
