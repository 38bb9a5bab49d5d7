// Color arithmetic shared by every painter.
#pragma once

#include "platform/system_colors.h"
#include "styled_button/record/color.h"

namespace styled_button {

// Any color to RGB; a system color is looked up, and what cannot be translated gives -1.
Color ResolveColor(const platform::SystemColors& colors, Color c);

// Moves every channel by f x 255 (rounded, ties to even), clamped at 255 going up and at 0 going down.
Color ShiftChannels(Color c, float f);

// Per-channel mean, rounded with ties to even.
Color AverageColors(Color c1, Color c2);

// Round to nearest, ties to even: the one rounding rule of the control.
int RoundEven(double v);

}  // namespace styled_button
