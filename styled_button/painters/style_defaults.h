// Default colors of each style and color scheme.
#pragma once

#include "platform/system_colors.h"
#include "styled_button/record/button_record.h"

namespace styled_button {

// Writes BackColor for the style and scheme (SchemeCustom keeps the one set), ForeColor
// as the button-text color, ShowFocusRect, and PicturePushOnHover for the flat style.
void ApplyStyleDefaults(ButtonRecord& record, const platform::SystemColors& colors);

}  // namespace styled_button
