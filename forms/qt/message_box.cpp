#include "forms/qt/message_box.h"

#include <QMessageBox>
#include <utility>

#include "platform/qt/message_box_icon.h"

namespace forms {
namespace {

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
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
  QMessageBox box(platform::QtMessageBoxIcon(message.icon), message.title, message.text, QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace forms
