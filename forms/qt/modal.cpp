/*
 * Runs a dialog through the runner stored in the seam slot, or, with none set, through the
 * dialog's own blocking exec().
 */
#include "forms/qt/modal.h"

#include <QDialog>
#include <utility>

#include "forms/seam.h"

namespace forms {

void SetModalRunner(ModalRunner runner) { SeamAnswerer<ModalRunner>() = std::move(runner); }

void RunModal(QDialog& dialog) {
  if (const ModalRunner& runner = SeamAnswerer<ModalRunner>()) {
    runner(dialog);
    return;
  }
  dialog.exec();
}

}  // namespace forms
