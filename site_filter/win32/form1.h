// tarvik's only window on Win32: the deny list, a text box for a host name,
// and the buttons that add the typed name, remove the selected one and clear
// the box.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "forms/win32/form_window.h"
#include "site_filter/list_editor.h"
#include "site_filter/win32/list_box_model.h"

namespace site_filter {

class Form1 {
 public:
  // The window over the hosts file at `hosts_path`, which `writer` edits; the
  // program decides both, tests pass a file of their own.
  Form1(std::string hosts_path, HostsWriter writer);

  // Empty when the window was built from its layout.
  const std::string& LoadError() const { return load_error_; }

  // Shows the window, then runs its load event once it is up, so that a
  // failure at start appears over it rather than before it.
  void Open();

  // The window's load event: the default fill and the first write.
  void Load();

  void Command2_Click();     // add the typed name
  void Command3_Click();     // remove the selected name
  void kovabutton2_Click();  // clear the text box

  forms::FormWindow& window() { return window_; }
  HWND Text1() const { return window_.Control("Text1"); }
  HWND List1() const { return window_.Control("List1"); }
  HWND Command2() const { return window_.Control("Command2"); }
  HWND Command3() const { return window_.Control("Command3"); }
  HWND kovabutton2() const { return window_.Control("kovabutton2"); }

 private:
  void ShowWriteFailure(const WriteResult& result);

  std::string hosts_path_;
  HostsWriter writer_;
  forms::FormWindow window_;
  std::string load_error_;
  std::unique_ptr<ListBoxModel> list_;
  std::unique_ptr<ListEditor> editor_;
};

}  // namespace site_filter
