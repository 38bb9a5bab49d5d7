/*
 * Drives the new-password dialog: ticking Check1 shows both password boxes in clear and unticking
 * masks them again, while OK checks the two entries with CheckNewPassword, shows any refusal and
 * leaves the dialog open, or locks the held folder with the ANSI password through
 * RunEngineAndClose.
 */
#include "folder_lock/win32/frm_password.h"

#include "folder_lock/lock_engine.h"
#include "folder_lock/password_rules.h"
#include "folder_lock/selmor_texts.h"
#include "forms/win32/control_windows.h"
#include "forms/win32/message_box.h"
#include "platform/utf16_text.h"

namespace folder_lock {
namespace {

// Clear text, or the box's mask character as its layout stores it.
void ShowInClear(const forms::FormWindow& window, const std::string& key, bool clear) {
  const forms::ControlLayout* layout = window.LayoutOf(key);
  // A key missing from the layout, or an empty mask, gives an empty string, and the 0 sent below
  // then shows the text unmasked.
  const std::wstring mask = layout ? platform::Widen(layout->password_char) : std::wstring();
  HWND box = window.Control(key);
  SendMessageW(box, EM_SETPASSWORDCHAR, clear || mask.empty() ? 0 : mask.front(), 0);
  InvalidateRect(box, nullptr, TRUE);
}

}  // namespace

frmPassword::frmPassword(frmMain& main) : LockDialog(main, L"frmPassword") {
  if (!LoadError().empty()) return;
  window().OnClick("Check1", [this] { Check1_Click(); });
  window().OnClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmPassword::Check1_Click() {
  const bool shown = SendMessageW(Check1(), BM_GETCHECK, 0, 0) == BST_CHECKED;
  for (const char* key : {"txtpwd", "txtRePwd"}) ShowInClear(window(), key, shown);
}

void frmPassword::cmdOK_Click() {
  const PasswordCheck check = CheckNewPassword(forms::ControlText(txtpwd()), forms::ControlText(txtRePwd()));
  if (!check.ok()) {
    forms::ShowMessage(window().hwnd(), SelmorText(*check.refusal));
    return;
  }
  RunEngineAndClose(kLockDirection, check.ansi);
}

}  // namespace folder_lock
