#include "site_filter/form1.h"

#include "site_filter/tarvik_texts.h"

namespace site_filter {

void RunWriteHere(std::function<WriteResult()> write, std::function<void(const WriteResult&)> done) { done(write()); }

Form1::Form1(forms::FormView& view, std::string hosts_path, HostsWriter writer, WriteRunner run_write)
    : view_(view),
      hosts_path_(std::move(hosts_path)),
      writer_(std::move(writer)),
      run_write_(std::move(run_write)),
      list_(view, "List1") {
  view_.OnClick("Command2", [this] { Command2_Click(); });
  view_.OnClick("Command3", [this] { Command3_Click(); });
  view_.OnClick("kovabutton2", [this] { kovabutton2_Click(); });
}

void Form1::Open() {
  view_.Show([this] { Load(); });
}

void Form1::Load() {
  std::vector<std::string> dropped = FillAtStart(list_, hosts_path_);
  // The write's failure is told first: the warning about the dropped lines
  // says whether they are already gone from the file.
  WriteHostsFile([this, dropped = std::move(dropped)](const WriteResult& written) {
    if (!dropped.empty()) view_.ShowMessage(DroppedLinesText(hosts_path_, dropped, written.ok()));
  });
}

void Form1::Command2_Click() {
  const std::string name = view_.Text("Text1");
  const ItemCheck check = AddItem(list_, name);
  if (!check.ok()) {
    view_.ShowMessage(RefusedNameText(name, check.error));
    return;
  }
  WriteHostsFile();
}

void Form1::Command3_Click() {
  const int selected = list_.SelectionIndex();
  if (selected == -1) {
    view_.ShowMessage(NothingSelectedText());
    return;
  }
  RemoveItem(list_, selected);
  WriteHostsFile();
}

void Form1::kovabutton2_Click() { view_.SetText("Text1", ""); }

void Form1::WriteHostsFile(std::function<void(const WriteResult&)> done) {
  run_write_([writer = writer_, items = ItemsOf(list_)] { return writer(items); },
             [this, done = std::move(done)](const WriteResult& result) {
               if (!result.ok()) view_.ShowMessage(WriteFailedText(result));
               if (done) done(result);
             });
}

}  // namespace site_filter
