// tarvik on Windows: the site filter. Shows its window and runs until it is closed.
#include <windows.h>

#include "forms/win32/first_paint_probe.h"
#include "forms/win32/message_box.h"
#include "forms/win32/message_loop.h"
#include "forms/win32/window_form_view.h"
#include "forms/win32/window_thread.h"
#include "platform/system_paths.h"
#include "site_filter/form1.h"
#include "site_filter/system_hosts_writer.h"
#include "site_filter/tarvik_texts.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  forms::WindowThread thread;
  forms::Loaded<forms::WindowFormView> view =
      forms::WindowFormView::Load(L"Form1", nullptr, site_filter::Form1::kControls);
  if (!view.view) {
    forms::ShowMessage(nullptr, site_filter::WindowNotBuiltText(view.error));
    return 1;
  }
  // The system's hosts file; the manifest has Windows start tarvik with the
  // rights to write it.
  const std::string hosts = platform::HostsFilePath();
  site_filter::Form1 window(*view.view, hosts, site_filter::SystemHostsWriter(hosts));
  forms::ExitAfterFirstPaintIfAsked(view.view->hwnd());
  window.Open();
  return forms::RunMessageLoop();
}
