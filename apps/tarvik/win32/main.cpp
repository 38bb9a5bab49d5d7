// tarvik on Windows: the site filter. Shows its window and runs until it is closed.
#include <windows.h>

#include "forms/win32/message_box.h"
#include "forms/win32/message_loop.h"
#include "forms/win32/window_thread.h"
#include "platform/system_paths.h"
#include "site_filter/system_hosts_writer.h"
#include "site_filter/tarvik_texts.h"
#include "site_filter/win32/form1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  forms::WindowThread thread;
  // The system's hosts file; the manifest has Windows start tarvik with the
  // rights to write it.
  const std::string hosts = platform::HostsFilePath();
  site_filter::Form1 window(hosts, site_filter::SystemHostsWriter(hosts));
  if (!window.LoadError().empty()) {
    forms::ShowMessage(nullptr,
                       {window.LoadError(), site_filter::kTarvikMessageTitle, platform::MessageBoxIcon::kCritical});
    return 1;
  }
  window.Open();
  return forms::RunMessageLoop();
}
