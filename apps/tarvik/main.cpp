// tarvik: the site filter. Shows its window and runs until it is closed.
#include <QApplication>
#include <csignal>

#include "apps/first_paint_probe.h"
#include "forms/qt/message_box.h"
#include "platform/system_paths.h"
#include "site_filter/qt/form1.h"
#include "site_filter/qt/tarvik_messages.h"
#include "site_filter/system_hosts_writer.h"

int main(int argc, char** argv) {
  // A file-size limit then fails a write as an error the window reports,
  // instead of ending the program between two steps.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik"));
  QApplication::setDesktopFileName(QStringLiteral("tarvik"));
  // The system's hosts file, written directly when tarvik has the rights and
  // through its helper and pkexec when it has not.
  const std::string hosts = platform::HostsFilePath();
  site_filter::Form1 window(hosts, site_filter::SystemHostsWriter(hosts));
  if (!window.LoadError().empty()) {
    forms::ShowMessage(nullptr,
                       {QString::fromStdString(window.LoadError()), QString::fromUtf8(site_filter::kTarvikMessageTitle),
                        platform::MessageBoxIcon::kCritical});
    return 1;
  }
  ostrel::FirstPaintProbe::WatchIfAsked(window);
  window.Open();
  return QApplication::exec();
}
