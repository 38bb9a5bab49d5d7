// selmor on Windows: the folder lock. Shows its window and runs until it is closed.
#include <windows.h>

#include "folder_lock/selmor_texts.h"
#include "folder_lock/win32/frm_main.h"
#include "forms/win32/message_box.h"
#include "forms/win32/message_loop.h"
#include "forms/win32/window_thread.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  forms::WindowThread thread;
  folder_lock::frmMain window;
  if (!window.LoadError().empty()) {
    forms::ShowMessage(nullptr, {window.LoadError(), folder_lock::kSelmorTitle, platform::MessageBoxIcon::kCritical});
    return 1;
  }
  window.Show();
  return forms::RunMessageLoop();
}
