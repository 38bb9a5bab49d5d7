// tarvik: the site filter. Shows its window and runs until it is closed.
#include <QApplication>
#include <csignal>

#include "apps/first_paint_probe.h"
#include "forms/qt/message_box.h"
#include "forms/qt/widget_form_view.h"
#include "platform/system_paths.h"
#include "site_filter/form1.h"
#include "site_filter/qt/tarvik_layouts.h"
#include "site_filter/system_hosts_writer.h"
#include "site_filter/tarvik_texts.h"

int main(int argc, char** argv) {
  // A file-size limit then fails a write as an error the window reports,
  // instead of ending the program between two steps.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik"));
  QApplication::setDesktopFileName(QStringLiteral("tarvik"));
  forms::Loaded<forms::WidgetFormView> view =
      forms::WidgetFormView::Load(site_filter::TarvikLayouts(), "Form1", nullptr, site_filter::Form1::kControls);
  if (!view.view) {
    forms::ShowMessage(nullptr, site_filter::WindowNotBuiltText(view.error));
    return 1;
  }
  // The system's hosts file, written directly when tarvik has the rights and
  // through its helper and pkexec when it has not.
  const std::string hosts = platform::HostsFilePath();
  site_filter::Form1 window(*view.view, hosts, site_filter::SystemHostsWriter(hosts));
  ostrel::FirstPaintProbe::WatchIfAsked(view.view->widget());
  window.Open();
  return QApplication::exec();
}
