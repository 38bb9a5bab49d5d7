#include "forms/qt/message_box.h"

#include <QMessageBox>
#include <utility>

namespace forms {
namespace {

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kCritical: return QMessageBox::Critical;
    case MessageIcon::kWarning: return QMessageBox::Warning;
    case MessageIcon::kInformation: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Message ToMessage(const MessageText& text) {
  return {QString::fromStdString(text.text), QString::fromStdString(text.title), text.icon};
}

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

void ShowMessage(QWidget* parent, const Message& message) {
  if (Handler()) {
    Handler()(parent, message);
    return;
  }
  QMessageBox box(BoxIcon(message.icon), message.title, message.text, QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace forms
