// Asks for the password of a locked folder and unlocks it.
#pragma once

#include "folder_lock/lock_dialog.h"

namespace folder_lock {

class frmUnlock : public LockDialog {
 public:
  static constexpr forms::RequiredControl kControls[] = {
      {"txtPassword", forms::ControlKind::kTextBox},
      {"cmdOK", forms::ControlKind::kKovaButton},
      {"cmdCancel", forms::ControlKind::kKovaButton},
  };

  frmUnlock(frmMain& main, forms::FormView& view);

  void cmdOK_Click() override;
};

}  // namespace folder_lock
