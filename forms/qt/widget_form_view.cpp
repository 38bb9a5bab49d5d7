#include "forms/qt/widget_form_view.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "forms/qt/after_first_paint.h"
#include "forms/qt/folder_chooser.h"
#include "forms/qt/kova_button_factory.h"
#include "forms/qt/message_box.h"
#include "forms/qt/modal.h"
#include "forms/qt/stored_form.h"

namespace forms {
namespace {

// The window's key for a press; none for another key or one with a modifier.
std::optional<WindowKey> WindowKeyOf(const QKeyEvent& event) {
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return WindowKey::kEnter;
    case Qt::Key_Escape: return WindowKey::kEscape;
    default: return std::nullopt;
  }
}

// A key press reaches the window itself only when the control with the focus
// has left it (a button keeps its Enter). The presenter's answer replaces the
// window's own, so a dialog does not close on Escape behind its back.
class WindowKeyFilter final : public QObject {
 public:
  WindowKeyFilter(QWidget& window, std::function<bool(WindowKey)> report)
      : QObject(&window), window_(window), report_(std::move(report)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
    const std::optional<WindowKey> key = WindowKeyOf(*static_cast<QKeyEvent*>(event));
    if (!key || !report_(*key)) return false;
    event->accept();
    return true;
  }

 private:
  QWidget& window_;
  std::function<bool(WindowKey)> report_;
};

// The window's close event, from its close button, the system's close key or
// close(): refused when the view says it may not close yet.
class CloseFilter final : public QObject {
 public:
  CloseFilter(QWidget& window, std::function<bool()> may_close)
      : QObject(&window), window_(window), may_close_(std::move(may_close)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::Close || may_close_()) return false;
    event->ignore();
    return true;
  }

 private:
  QWidget& window_;
  std::function<bool()> may_close_;
};

}  // namespace

WidgetFormView::WidgetFormView(QString layouts, std::unique_ptr<QWidget> window)
    : layouts_(std::move(layouts)), window_(std::move(window)) {
  new WindowKeyFilter(*window_, [this](WindowKey key) { return ReportKey(key); });
  new CloseFilter(*window_, [this] { return MayClose(); });
}

bool WidgetFormView::MayClose() { return closing_ || !close_request_ || close_request_(); }

Loaded<WidgetFormView> WidgetFormView::Load(const QString& layouts, const std::string& name, QWidget* owner,
                                            std::span<const RequiredControl> required) {
  std::unique_ptr<QWidget> window;
  if (owner) {
    window = std::make_unique<QDialog>(owner);
  } else {
    window = std::make_unique<QWidget>();
  }
  StoredForm stored = LoadStoredForm(*window, layouts + QString::fromStdString(name) + ".json", required);
  if (!stored.error.empty()) return {nullptr, stored.error};
  std::unique_ptr<WidgetFormView> view(new WidgetFormView(layouts, std::move(window)));
  view->form_ = std::move(stored.form);
  return {std::move(view), {}};
}

void WidgetFormView::OnClick(const std::string& control, std::function<void()> handler) {
  QWidget* widget = Control(control);
  // A check box reports its own clicks; the buttons report Click.
  if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
    QObject::connect(box, &QAbstractButton::clicked, box, std::move(handler));
    return;
  }
  forms::OnClick(widget, std::move(handler));
}

void WidgetFormView::OnKey(std::function<void(WindowKey key, const std::string& focus)> handler) {
  key_handler_ = std::move(handler);
}

bool WidgetFormView::ReportKey(WindowKey key) {
  if (!key_handler_) return false;
  key_handler_(key, form_.KeyOf(window_->focusWidget()));
  return true;
}

std::string WidgetFormView::Text(const std::string& control) const {
  const auto* edit = form_.Get<QLineEdit>(control);
  return edit ? edit->text().toStdString() : std::string();
}

void WidgetFormView::SetEnabled(const std::string& control, bool enabled) {
  forms::SetEnabled(Control(control), enabled);
}

void WidgetFormView::SetText(const std::string& control, const std::string& text) {
  if (auto* edit = form_.Get<QLineEdit>(control)) edit->setText(QString::fromStdString(text));
}

bool WidgetFormView::Checked(const std::string& control) const {
  const auto* box = form_.Get<QAbstractButton>(control);
  return box && box->isChecked();
}

void WidgetFormView::ShowInClear(const std::string& control, bool clear) {
  // The mask character is the box's own since it was built (SetPasswordChar).
  if (auto* edit = form_.Get<QLineEdit>(control)) edit->setEchoMode(clear ? QLineEdit::Normal : QLineEdit::Password);
}

int WidgetFormView::ListCount(const std::string& list) const {
  const auto* widget = form_.Get<QListWidget>(list);
  return widget ? widget->count() : 0;
}

std::string WidgetFormView::ListItem(const std::string& list, int index) const {
  const auto* widget = form_.Get<QListWidget>(list);
  const QListWidgetItem* item = widget ? widget->item(index) : nullptr;
  return item ? item->text().toStdString() : std::string();
}

void WidgetFormView::AppendListItem(const std::string& list, const std::string& item) {
  if (auto* widget = form_.Get<QListWidget>(list)) widget->addItem(QString::fromStdString(item));
}

void WidgetFormView::RemoveListItem(const std::string& list, int index) {
  auto* widget = form_.Get<QListWidget>(list);
  if (!widget) return;
  delete widget->takeItem(index);
  // The widget would select the neighbour, and a second press of remove would
  // then take a name the user never chose.
  widget->selectionModel()->clear();
}

int WidgetFormView::ListSelection(const std::string& list) const {
  const auto* widget = form_.Get<QListWidget>(list);
  if (!widget) return -1;
  // The current row alone is no selection: the list sets it on gaining focus.
  const QList<QListWidgetItem*> selected = widget->selectedItems();
  return selected.isEmpty() ? -1 : widget->row(selected.front());
}

void WidgetFormView::Show(std::function<void()> shown) {
  // What `shown` does (a start fill, a message) waits for the window to be
  // on the screen, so the user sees it at once.
  if (shown) RunAfterFirstPaint(*window_, std::move(shown));
  window_->show();
}

void WidgetFormView::Close() {
  closing_ = true;
  window_->close();
  closing_ = false;
}

void WidgetFormView::ShowMessage(const MessageText& message) { forms::ShowMessage(window_.get(), message); }

std::optional<std::string> WidgetFormView::ChooseFolder(const std::string& title) {
  const std::optional<QString> chosen = forms::ChooseFolder(window_.get(), QString::fromStdString(title));
  if (!chosen) return std::nullopt;
  return chosen->toStdString();
}

std::string WidgetFormView::FileNameBytes(const std::string& text) const {
  return QFile::encodeName(QString::fromStdString(text)).toStdString();
}

std::string WidgetFormView::FileNameText(std::string_view bytes) const {
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))).toStdString();
}

LoadedForm WidgetFormView::LoadDialog(const std::string& layout, std::span<const RequiredControl> required) {
  Loaded<WidgetFormView> loaded = Load(layouts_, layout, window_.get(), required);
  return {std::move(loaded.view), std::move(loaded.error)};
}

void WidgetFormView::RunModal() {
  if (auto* dialog = qobject_cast<QDialog*>(window_.get())) forms::RunModal(*dialog);
}

}  // namespace forms
