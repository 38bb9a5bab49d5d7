#include "folder_lock/lock_dialog.h"

#include "folder_lock/frm_main.h"
#include "folder_lock/selmor_lock.h"
#include "folder_lock/selmor_texts.h"

namespace folder_lock {

LockDialog::LockDialog(frmMain& main, forms::FormView& view, std::span<const forms::RequiredControl> controls)
    : main_(main), view_(view), controls_(controls) {
  main_.lckAc = 0;
  view_.OnClick("cmdCancel", [this] { cmdCancel_Click(); });
  view_.OnKey([this](forms::WindowKey key, const std::string& focus) { Form_Key(key, focus); });
}

void LockDialog::cmdCancel_Click() {
  view_.Close();
  main_.lckAc = 0;
}

void LockDialog::Form_Key(forms::WindowKey key, const std::string& focus) {
  if (key == forms::WindowKey::kEscape) {
    cmdCancel_Click();
    return;
  }
  for (const forms::RequiredControl& control : controls_) {
    if (control.kind == forms::ControlKind::kTextBox && control.key == focus) {
      cmdOK_Click();
      return;
    }
  }
}

void LockDialog::Refuse(const SelmorMessage& refusal) { view_.ShowMessage(SelmorText(refusal)); }

void LockDialog::RunEngineAndClose(int direction, std::string_view ansi_password) {
  const std::optional<SelmorMessage> failure =
      RunSelmorLock(main_.files(), main_.ChosenFolderOf(main_.txtFolder()), direction, ansi_password);
  main_.lckAc = failure ? 0 : 1;
  view_.Close();
  if (failure) main_.view().ShowMessage(SelmorText(*failure));
}

}  // namespace folder_lock
