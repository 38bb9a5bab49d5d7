// Default colours of each style and colour scheme.
#pragma once

#include "platform/system_colours.h"
#include "styled_button/record/button_record.h"

namespace styled_button {

// Writes BackColor for the style and scheme (SchemeCustom keeps the one set), ForeColor
// as the button-text colour, ShowFocusRect, and PicturePushOnHover for the flat style.
void ApplyStyleDefaults(ButtonRecord& record, const platform::SystemColours& colours);

}  // namespace styled_button
