// The desktop's system colours (GetSysColor) as the control's colour table.
#pragma once

#include "platform/system_colours.h"

namespace styled_button {

platform::SystemColours DesktopSystemColours();

}  // namespace styled_button
