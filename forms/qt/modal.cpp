#include "forms/qt/modal.h"

#include <QDialog>
#include <utility>

namespace forms {
namespace {

ModalRunner& Runner() {
  static ModalRunner runner;
  return runner;
}

}  // namespace

void SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }

void RunModal(QDialog& dialog) {
  if (Runner()) {
    Runner()(dialog);
    return;
  }
  dialog.exec();
}

}  // namespace forms
