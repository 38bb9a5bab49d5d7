// tarvik's only window, whatever shows it: the deny list, a text box for a
// host name, and the buttons that add the typed name, remove the selected one
// and clear the box. Every handler, message and write is decided here; the
// window system's view only shows what it is told and reports the clicks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/form_view.h"
#include "site_filter/hosts_writer.h"
#include "site_filter/start_fill.h"
#include "site_filter/view_list.h"

namespace site_filter {

// Where the window's writes run. RunWriteHere runs `write` at once and hands
// its result to `done` before it returns; a runner may instead run `write`
// elsewhere and call `done` later, on the window's thread.
using WriteRunner =
    std::function<void(std::function<WriteResult()> write, std::function<void(const WriteResult&)> done)>;
void RunWriteHere(std::function<WriteResult()> write, std::function<void(const WriteResult&)> done);

class Form1 {
 public:
  // The controls the handlers act on; a layout without one is refused.
  static constexpr forms::RequiredControl kControls[] = {
      {"Text1", forms::ControlKind::kTextBox},          {"List1", forms::ControlKind::kListBox},
      {"Command2", forms::ControlKind::kKovaButton},    {"Command3", forms::ControlKind::kKovaButton},
      {"kovabutton2", forms::ControlKind::kKovaButton},
  };

  // Drives `view`, built from Form1's layout, over the hosts file at
  // `hosts_path`, which `writer` writes; the program decides both, tests pass
  // a file of their own.
  Form1(forms::FormView& view, std::string hosts_path, HostsWriter writer, WriteRunner run_write = RunWriteHere);

  // Shows the window, then runs its load event once it is up, so that a
  // failure at start and a request for the administrator password appear
  // over it rather than before it.
  void Open();

  // The window's load event: the default fill and the first write.
  void Load();

  void Command2_Click();     // add the typed name
  void Command3_Click();     // remove the selected name
  void kovabutton2_Click();  // clear the text box

 private:
  // Writes the list as it is now; a failure is shown, then `done` (when
  // given) gets the result.
  void WriteHostsFile(std::function<void(const WriteResult&)> done = {});

  forms::FormView& view_;
  std::string hosts_path_;
  HostsWriter writer_;
  WriteRunner run_write_;
  ViewList list_;
};

}  // namespace site_filter
