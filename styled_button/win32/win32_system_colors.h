// The desktop's system colors (GetSysColor) as the control's color table.
#pragma once

#include "platform/system_colors.h"

namespace styled_button {

platform::SystemColors DesktopSystemColors();

}  // namespace styled_button
