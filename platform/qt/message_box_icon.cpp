/*
 * Maps each message-box icon code to Qt's matching icon.
 */
#include "platform/qt/message_box_icon.h"

namespace platform {

QMessageBox::Icon QtMessageBoxIcon(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::kCritical: return QMessageBox::Critical;
    case MessageBoxIcon::kWarning: return QMessageBox::Warning;
    case MessageBoxIcon::kInformation: return QMessageBox::Information;
  }
  // A value outside the three enumerators gets no icon.
  return QMessageBox::NoIcon;
}

}  // namespace platform
