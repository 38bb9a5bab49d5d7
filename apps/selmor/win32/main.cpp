// selmor on Windows: the folder lock. Shows its window and runs until it is closed.
#include <windows.h>

#include "folder_lock/frm_main.h"
#include "folder_lock/real_file_system.h"
#include "folder_lock/selmor_texts.h"
#include "forms/win32/first_paint_probe.h"
#include "forms/win32/message_box.h"
#include "forms/win32/message_loop.h"
#include "forms/win32/window_form_view.h"
#include "forms/win32/window_thread.h"

// Same steps as the Qt start-up, but the view is loaded by its wide name.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  forms::WindowThread thread;
  forms::Loaded<forms::WindowFormView> view =
      forms::WindowFormView::Load(L"frmMain", nullptr, folder_lock::frmMain::kControls);
  // A null view means the form was not built; the message carries view.error, and exit status 1
  // marks a failed start.
  if (!view.view) {
    forms::ShowMessage(nullptr,
                       folder_lock::SelmorText({folder_lock::SelmorMessageId::kWindowNotBuilt, "", view.error}));
    return 1;
  }
  folder_lock::RealFileSystem files;
  folder_lock::frmMain window(*view.view, files);
  // Given the window handle, and set before Open so the first paint is not missed.
  forms::ExitAfterFirstPaintIfAsked(view.view->hwnd());
  window.Open();
  // The loop's return value becomes the process's exit status.
  return forms::RunMessageLoop();
}
