// The control's own tooltip: the common controls' "tooltips_class32" window,
// made and configured as the control asks.
#pragma once

#include <windows.h>

#include "styled_button/control/control_host.h"

namespace styled_button {

inline constexpr const wchar_t* kTooltipClass = L"tooltips_class32";

// A tooltip window for `surface`, which it watches itself (it shows after the
// system's hover delay). Null when the window cannot be made.
HWND CreateSystemTooltip(HWND surface, const TooltipSpec& wanted);

}  // namespace styled_button
