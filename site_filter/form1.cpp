#include "site_filter/form1.h"

#include "site_filter/tarvik_texts.h"

namespace site_filter {

Form1::Form1(forms::FormView& view, std::string hosts_path, HostsWriter writer)
    : view_(view), hosts_path_(std::move(hosts_path)), list_(view, "List1"), editor_(list_, std::move(writer)) {
  view_.OnClick("Command2", [this] { Command2_Click(); });
  view_.OnClick("Command3", [this] { Command3_Click(); });
  view_.OnClick("kovabutton2", [this] { kovabutton2_Click(); });
  view_.OnKey([this](forms::WindowKey key, const std::string& focus) { Form_Key(key, focus); });
}

void Form1::Open() {
  view_.Show([this] { Load(); });
}

void Form1::Load() {
  const StartResult started = editor_.Start();
  // The write's failure is told first: the warning about the dropped lines
  // says whether they are already gone from the file.
  if (!started.write.ok()) ShowWriteFailure(started.write);
  if (!started.dropped.empty()) view_.ShowMessage(DroppedLinesText(hosts_path_, started.dropped, started.write.ok()));
}

void Form1::Command2_Click() {
  const std::string name = view_.Text("Text1");
  const WriteResult result = editor_.Add(name);
  if (result.error == WriteError::kRefusedItem) {
    view_.ShowMessage(RefusedNameText(name, result.item_error));
  } else if (!result.ok()) {
    ShowWriteFailure(result);
  }
}

void Form1::Command3_Click() {
  const int selected = list_.SelectionIndex();
  if (selected == -1) {
    view_.ShowMessage(NothingSelectedText());
    return;
  }
  const WriteResult result = editor_.Remove(selected);
  if (!result.ok()) ShowWriteFailure(result);
}

void Form1::kovabutton2_Click() { view_.SetText("Text1", ""); }

void Form1::Form_Key(forms::WindowKey key, const std::string& focus) {
  if (key == forms::WindowKey::kEnter && focus == "Text1") Command2_Click();
}

void Form1::ShowWriteFailure(const WriteResult& result) { view_.ShowMessage(WriteFailedText(result)); }

}  // namespace site_filter
