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

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

void ShowMessage(QWidget* parent, const MessageText& message) {
  if (Handler()) {
    Handler()(parent, message);
    return;
  }
  QMessageBox box(platform::QtMessageBoxIcon(message.icon), QString::fromStdString(message.title),
                  QString::fromStdString(message.text), QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace forms
