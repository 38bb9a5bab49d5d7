// Asks for a new password twice before a folder is locked.
#pragma once

#include "folder_lock/lock_dialog.h"

namespace folder_lock {

class frmPassword : public LockDialog {
 public:
  static constexpr forms::RequiredControl kControls[] = {
      {"txtpwd", forms::ControlKind::kTextBox},       {"txtRePwd", forms::ControlKind::kTextBox},
      {"Check1", forms::ControlKind::kCheckBox},      {"cmdOK", forms::ControlKind::kKovaButton},
      {"cmdCancel", forms::ControlKind::kKovaButton},
  };

  frmPassword(frmMain& main, forms::FormView& view);

  // Both password boxes in clear while Check1 is ticked, masked otherwise.
  void Check1_Click();
  void cmdOK_Click() override;
};

}  // namespace folder_lock
