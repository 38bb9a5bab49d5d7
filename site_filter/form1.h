// tarvik's only window, whatever shows it: the deny list, a text box for a
// host name, and the buttons that add the typed name, remove the selected one
// and clear the box. Every handler, message and write is decided here; the
// window system's view only shows what it is told and reports the clicks and
// keys.
#pragma once

#include <string>

#include "forms/form_view.h"
#include "site_filter/list_editor.h"
#include "site_filter/view_list.h"

namespace site_filter {

class Form1 {
 public:
  // The controls the handlers act on; a layout without one is refused.
  static constexpr forms::RequiredControl kControls[] = {
      {"Text1", forms::ControlKind::kTextBox},          {"List1", forms::ControlKind::kListBox},
      {"Command2", forms::ControlKind::kKovaButton},    {"Command3", forms::ControlKind::kKovaButton},
      {"kovabutton2", forms::ControlKind::kKovaButton},
  };

  // Drives `view`, built from Form1's layout, over the hosts file at
  // `hosts_path`, which `writer` edits; the program decides both, tests pass
  // a file of their own.
  Form1(forms::FormView& view, std::string hosts_path, HostsWriter writer);

  // Shows the window, then runs its load event once it is up, so that a
  // failure at start and a request for the administrator password appear
  // over it rather than before it.
  void Open();

  // The window's load event: the default fill and the first write.
  void Load();

  void Command2_Click();     // add the typed name
  void Command3_Click();     // remove the selected name
  void kovabutton2_Click();  // clear the text box
  // Enter in the text box adds the name, as Command2 does.
  void Form_Key(forms::WindowKey key, const std::string& focus);

 private:
  void ShowWriteFailure(const WriteResult& result);

  forms::FormView& view_;
  std::string hosts_path_;
  ViewList list_;
  ListEditor editor_;
};

}  // namespace site_filter
