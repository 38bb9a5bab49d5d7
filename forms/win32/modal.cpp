#include "forms/win32/modal.h"

#include <utility>

#include "forms/seam.h"
#include "forms/win32/form_window.h"
#include "forms/win32/message_loop.h"

namespace forms {

void SetModalRunner(ModalRunner runner) { SeamAnswerer<ModalRunner>() = std::move(runner); }

void RunModal(FormWindow& dialog, HWND owner) {
  if (dialog.closed()) return;
  if (owner) {
    EnableWindow(owner, FALSE);
    dialog.SetModalOwner(owner);
  }
  dialog.Show();
  if (const ModalRunner& runner = SeamAnswerer<ModalRunner>()) {
    runner(dialog);
  } else {
    RunMessagesUntil([&dialog] { return dialog.closed(); });
  }
  // Closing enables the owner before the dialog goes, so the owner is
  // activated again; a dialog still open (the program is ending) goes now.
  dialog.Close();
  if (owner) EnableWindow(owner, TRUE);
}

}  // namespace forms
