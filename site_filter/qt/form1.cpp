/*
 * Builds tarvik's window from a stored layout, wires its three buttons to the list editor, and
 * turns each editor result into a message box. The constructor stops at a layout failure before
 * list_ and editor_ exist, so Open, Load and the click handlers need an empty LoadError(). Open
 * shows the window first and defers Load, so Start's first write comes after the window appears.
 */
#include "site_filter/qt/form1.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include "forms/qt/kova_button_factory.h"
#include "forms/qt/message_box.h"
#include "forms/qt/stored_form.h"
#include "site_filter/qt/tarvik_messages.h"

// The layout and icon live in this library's resources, which a static
// library must register itself.
static void RegisterTarvikResources() { Q_INIT_RESOURCE(tarvik); }

namespace site_filter {

Form1::Form1(std::string hosts_path, HostsWriter writer)
    : hosts_path_(std::move(hosts_path)), writer_(std::move(writer)) {
  RegisterTarvikResources();
  forms::StoredForm stored = forms::LoadStoredForm(*this, QStringLiteral(":/tarvik/layouts/Form1.json"));
  load_error_ = stored.error;
  // On failure, form_, list_ and editor_ stay empty and no button is connected.
  if (!load_error_.empty()) return;
  form_ = std::move(stored.form);
  list_ = std::make_unique<ListWidgetModel>(*List1());
  editor_ = std::make_unique<ListEditor>(*list_, writer_);
  forms::OnClick(Command2(), [this] { Command2_Click(); });
  forms::OnClick(Command3(), [this] { Command3_Click(); });
  forms::OnClick(kovabutton2(), [this] { kovabutton2_Click(); });
}

QLineEdit* Form1::Text1() const { return form_.Get<QLineEdit>("Text1"); }
QListWidget* Form1::List1() const { return form_.Get<QListWidget>("List1"); }
QWidget* Form1::Command2() const { return form_.Control("Command2"); }
QWidget* Form1::Command3() const { return form_.Control("Command3"); }
QWidget* Form1::kovabutton2() const { return form_.Control("kovabutton2"); }

void Form1::Open() {
  show();
  // A zero-delay timer runs Load on the next pass of the event loop, after the window is shown.
  QTimer::singleShot(0, this, [this] { Load(); });
}

void Form1::Load() {
  const StartResult started = editor_->Start();
  if (!started.write.ok()) ShowWriteFailure(started.write);
  // Dropped lines are reported whether or not the write succeeded, and the message is told which.
  if (!started.dropped.empty()) {
    forms::ShowMessage(this, DroppedLinesMessage(hosts_path_, started.dropped, started.write.ok()));
  }
}

void Form1::Command2_Click() {
  const std::string name = Text1()->text().toStdString();
  const WriteResult result = editor_->Add(name);
  // A refused name gets its own text saying why; every other failure shares the write-failure box.
  if (result.error == WriteError::kRefusedItem) {
    forms::ShowMessage(this, RefusedNameMessage(name, result.item_error));
  } else if (!result.ok()) {
    ShowWriteFailure(result);
  }
}

void Form1::Command3_Click() {
  const int selected = list_->SelectionIndex();
  if (selected == -1) {
    forms::ShowMessage(this, NothingSelectedMessage());
    return;
  }
  const WriteResult result = editor_->Remove(selected);
  if (!result.ok()) ShowWriteFailure(result);
}

void Form1::kovabutton2_Click() { Text1()->clear(); }

void Form1::ShowWriteFailure(const WriteResult& result) { forms::ShowMessage(this, WriteFailedMessage(result)); }

}  // namespace site_filter
