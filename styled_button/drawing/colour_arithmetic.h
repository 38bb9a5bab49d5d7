// Colour arithmetic shared by every painter.
#pragma once

#include "platform/system_colours.h"
#include "styled_button/record/colour.h"

namespace styled_button {

// Any colour to RGB; a system colour is looked up, and what cannot be translated gives -1.
Colour ResolveColor(const platform::SystemColours& colours, Colour c);

// Moves every channel by f x 255 (rounded, ties to even), clamped at 255 going up and at 0 going down.
Colour ShiftChannels(Colour c, float f);

// Per-channel mean, rounded with ties to even.
Colour AverageColors(Colour c1, Colour c2);

// Round to nearest, ties to even: the one rounding rule of the control.
int RoundEven(double v);

}  // namespace styled_button
