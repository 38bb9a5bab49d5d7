// Shows a window's dialog modally. Tests set a runner that drives the real
// dialog with input instead of waiting in its event loop.
#pragma once

#include <functional>

class QDialog;

namespace forms {

// Returns when the dialog has closed.
void RunModal(QDialog& dialog);

using ModalRunner = std::function<void(QDialog& dialog)>;
void SetModalRunner(ModalRunner runner);

}  // namespace forms
