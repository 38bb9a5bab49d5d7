// tarvik's only window, whatever shows it: the deny list, a text box for a
// host name, and the buttons that add the typed name, remove the selected one
// and clear the box. Every handler, message and write is decided here; the
// window system's view only shows what it is told and reports the clicks and
// keys.
//
// Each write runs off the window thread, so that the window goes on
// repainting and answering while the administrator password is asked. While
// it is pending the buttons that change the list are disabled and Enter adds
// nothing; a request to close waits for it, then closes the window.
#pragma once

#include <functional>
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
  // The user asks to close the window: true when it may close now; with a
  // write pending it closes once the write has ended.
  bool Form_QueryUnload();

 private:
  // What is told of a change once it is written, on the window thread.
  using Written = std::function<void(const StartResult& result)>;

  // Writes the planned edit off the window thread; `written` is told the
  // result once the list has taken it.
  void Write(PlannedEdit planned, Written written);
  void Finish(EditResult result, const Written& written);
  void SetWriting(bool writing);
  void ShowStart(const StartResult& started);
  void ShowAdded(const std::string& name, const WriteResult& result);
  void ShowWriteFailure(const WriteResult& result);

  forms::FormView& view_;
  std::string hosts_path_;
  ViewList list_;
  ListEditor editor_;
  HostsWriter writer_;
  bool writing_ = false;
  bool close_asked_ = false;
};

}  // namespace site_filter
