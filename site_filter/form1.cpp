#include "site_filter/form1.h"

#include "site_filter/tarvik_texts.h"

namespace site_filter {
namespace {

// The buttons that change the list; the text box and "Bersihkan" stay usable
// while a write is pending.
constexpr const char* kChangeButtons[] = {"Command2", "Command3"};

}  // namespace

Form1::Form1(forms::FormView& view, std::string hosts_path, HostsWriter writer)
    : view_(view),
      hosts_path_(std::move(hosts_path)),
      list_(view, "List1"),
      editor_(list_),
      writer_(std::move(writer)) {
  view_.OnClick("Command2", [this] { Command2_Click(); });
  view_.OnClick("Command3", [this] { Command3_Click(); });
  view_.OnClick("kovabutton2", [this] { kovabutton2_Click(); });
  view_.OnKey([this](forms::WindowKey key, const std::string& focus) { Form_Key(key, focus); });
  view_.OnCloseRequest([this] { return Form_QueryUnload(); });
}

void Form1::Open() {
  view_.Show([this] { Load(); });
}

void Form1::Load() {
  Write(editor_.PlanStart(), [this](const StartResult& started) { ShowStart(started); });
}

void Form1::Command2_Click() {
  if (writing_) return;
  const std::string name = view_.Text("Text1");
  Write(editor_.PlanAdd(name), [this, name](const StartResult& written) { ShowAdded(name, written.write); });
}

void Form1::Command3_Click() {
  if (writing_) return;
  const int selected = list_.SelectionIndex();
  if (selected == -1) {
    view_.ShowMessage(NothingSelectedText());
    return;
  }
  Write(editor_.PlanRemove(selected), [this](const StartResult& written) {
    if (!written.write.ok()) ShowWriteFailure(written.write);
  });
}

void Form1::kovabutton2_Click() { view_.SetText("Text1", ""); }

void Form1::Form_Key(forms::WindowKey key, const std::string& focus) {
  if (key == forms::WindowKey::kEnter && focus == "Text1") Command2_Click();
}

bool Form1::Form_QueryUnload() {
  if (!writing_) return true;
  close_asked_ = true;
  return false;
}

void Form1::Write(PlannedEdit planned, Written written) {
  if (!planned.edit) {
    written({std::move(planned.result), {}});
    return;
  }
  SetWriting(true);
  // The writer is copied for the other thread: it may still run there while
  // the window closes.
  view_.RunInBackground([this, write = writer_, edit = std::move(*planned.edit),
                         written = std::move(written)]() -> std::function<void()> {
    EditResult result = write(edit);
    return [this, result = std::move(result), written]() mutable { Finish(std::move(result), written); };
  });
}

void Form1::Finish(EditResult result, const Written& written) {
  written(editor_.Take(std::move(result)));
  // The buttons come back once what the write had to say has been read.
  SetWriting(false);
  if (close_asked_) view_.Close();
}

void Form1::SetWriting(bool writing) {
  writing_ = writing;
  for (const char* button : kChangeButtons) view_.SetEnabled(button, !writing);
}

void Form1::ShowStart(const StartResult& started) {
  // The write's failure is told first: the warning about the dropped lines
  // says whether they are already gone from the file.
  if (!started.write.ok()) ShowWriteFailure(started.write);
  if (!started.dropped.empty()) view_.ShowMessage(DroppedLinesText(hosts_path_, started.dropped, started.write.ok()));
}

void Form1::ShowAdded(const std::string& name, const WriteResult& result) {
  if (result.error == WriteError::kRefusedItem) {
    view_.ShowMessage(RefusedNameText(name, result));
  } else if (!result.ok()) {
    ShowWriteFailure(result);
  }
}

void Form1::ShowWriteFailure(const WriteResult& result) { view_.ShowMessage(WriteFailedText(result)); }

}  // namespace site_filter
