/*
 * Sends a message to the handler in the seam slot, or, with none set, shows it in a blocking
 * application-modal box with one OK button.
 */
#include "forms/qt/message_box.h"

#include <QMessageBox>
#include <utility>

#include "forms/seam.h"
#include "platform/qt/message_box_icon.h"

namespace forms {

void SetMessageHandler(MessageHandler handler) { SeamAnswerer<MessageHandler>() = std::move(handler); }

void ShowMessage(QWidget* parent, const MessageText& message) {
  // An empty std::function tests false, so setting an empty handler brings the box back.
  if (const MessageHandler& handler = SeamAnswerer<MessageHandler>()) {
    handler(parent, message);
    return;
  }
  QMessageBox box(platform::QtMessageBoxIcon(message.icon), QString::fromStdString(message.title),
                  QString::fromStdString(message.text), QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace forms
