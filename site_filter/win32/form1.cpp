/*
 * The Windows window for the deny list. The constructor builds the window from its layout, then
 * makes the list model and the ListEditor that writes through the given writer, and connects three
 * buttons. Open shows the window and then runs the start fill. Every failed write is shown as one
 * message box, built by WriteFailedText.
 */
#include "site_filter/win32/form1.h"

#include "forms/win32/control_windows.h"
#include "forms/win32/kova_button_factory.h"
#include "forms/win32/message_box.h"
#include "site_filter/tarvik_texts.h"

namespace site_filter {

Form1::Form1(std::string hosts_path, HostsWriter writer)
    : hosts_path_(std::move(hosts_path)), writer_(std::move(writer)) {
  load_error_ = window_.Build(L"Form1", nullptr, forms::MakeKovaButton);
  // If the build fails, load_error_ is set and there is no list, no editor and no click handlers.
  if (!load_error_.empty()) return;
  window_.EndProgramOnClose();
  list_ = std::make_unique<ListBoxModel>(List1());
  editor_ = std::make_unique<ListEditor>(*list_, writer_);
  window_.OnClick("Command2", [this] { Command2_Click(); });
  window_.OnClick("Command3", [this] { Command3_Click(); });
  window_.OnClick("kovabutton2", [this] { kovabutton2_Click(); });
}

void Form1::Open() {
  window_.Show();
  // Load runs after Show, so the start's write and any messages about it come with the window
  // already on screen.
  Load();
}

void Form1::Load() {
  const StartResult started = editor_->Start();
  // Both messages can appear. The write failure comes first, and then the dropped lines are
  // described as still to be removed, because written is false.
  if (!started.write.ok()) ShowWriteFailure(started.write);
  if (!started.dropped.empty()) {
    forms::ShowMessage(window_.hwnd(), DroppedLinesText(hosts_path_, started.dropped, started.write.ok()));
  }
}

void Form1::Command2_Click() {
  const std::string name = forms::ControlText(Text1());
  const WriteResult result = editor_->Add(name);
  // A refused name is explained by its reason. Any other failure gets the write-failure text.
  if (result.error == WriteError::kRefusedItem) {
    forms::ShowMessage(window_.hwnd(), RefusedNameText(name, result.item_error));
  } else if (!result.ok()) {
    ShowWriteFailure(result);
  }
}

void Form1::Command3_Click() {
  const int selected = list_->SelectionIndex();
  // SelectionIndex gives -1 when no row is selected, so nothing is sent to the editor.
  if (selected == -1) {
    forms::ShowMessage(window_.hwnd(), NothingSelectedText());
    return;
  }
  const WriteResult result = editor_->Remove(selected);
  if (!result.ok()) ShowWriteFailure(result);
}

// Only the text box is cleared. The list and the hosts file are left as they are.
void Form1::kovabutton2_Click() { forms::SetControlText(Text1(), ""); }

void Form1::ShowWriteFailure(const WriteResult& result) { forms::ShowMessage(window_.hwnd(), WriteFailedText(result)); }

}  // namespace site_filter
