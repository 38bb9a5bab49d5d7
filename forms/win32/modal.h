// Shows a form modally: its owner is disabled until it closes. Tests set a
// runner that drives the real dialog with messages instead of waiting in its
// message loop.
#pragma once

#include <windows.h>

#include <functional>

namespace forms {

class FormWindow;

// Returns when the dialog has closed.
void RunModal(FormWindow& dialog, HWND owner);

// The runner gets the shown dialog, its owner disabled; a dialog it leaves
// open is closed after it.
using ModalRunner = std::function<void(FormWindow& dialog)>;
void SetModalRunner(ModalRunner runner);

}  // namespace forms
