// The icon of a Qt message box for a message-box icon code.
#pragma once

#include <QMessageBox>

#include "platform/message_box_icon.h"

namespace platform {

QMessageBox::Icon QtMessageBoxIcon(MessageBoxIcon icon);

}  // namespace platform
