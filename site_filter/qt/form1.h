// tarvik's only window: the deny list, a text box for a host name, and the
// buttons that add the typed name, remove the selected one and clear the box.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "forms/qt/form_builder.h"
#include "site_filter/qt/list_widget_model.h"
#include "site_filter/list_editor.h"

class QLineEdit;
class QListWidget;

namespace site_filter {

class Form1 : public QWidget {
 public:
  // The window over the hosts file at `hosts_path`, which `writer` edits; the
  // program decides both, tests pass a file of their own.
  Form1(std::string hosts_path, HostsWriter writer);

  // Empty when the window was built from its layout.
  const std::string& LoadError() const { return load_error_; }

  // Shows the window, then runs its load event once it is up, so that a
  // failure at start and a request for the administrator password appear
  // over it rather than before it.
  void Open();

  // The window's load event: the default fill and the first write.
  void Load();

  void Command2_Click();     // add the typed name
  void Command3_Click();     // remove the selected name
  void kovabutton2_Click();  // clear the text box

  QLineEdit* Text1() const;
  QListWidget* List1() const;
  QWidget* Command2() const;
  QWidget* Command3() const;
  QWidget* kovabutton2() const;

 private:
  void ShowWriteFailure(const WriteResult& result);

  std::string hosts_path_;
  HostsWriter writer_;
  forms::Form form_;
  std::string load_error_;
  std::unique_ptr<ListWidgetModel> list_;
  std::unique_ptr<ListEditor> editor_;
};

}  // namespace site_filter
