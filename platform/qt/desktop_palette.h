// Fills the system color table from the desktop's palette, so a button drawn in
// "button face" matches the buttons around it.
#pragma once

#include <QPalette>

#include "platform/system_colors.h"

namespace platform {

// The table for `palette`; indices without a palette counterpart keep the fixed values.
SystemColors SystemColorsFromPalette(const QPalette& palette);

// The table for the running application's palette.
SystemColors DesktopSystemColors();

}  // namespace platform
