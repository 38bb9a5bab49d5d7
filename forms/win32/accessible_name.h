// The name a screen reader reads for a control whose own text is not its name: a text
// box's text is what was typed, and a list has none.
#pragma once

#include <windows.h>

#include <string_view>

namespace forms {

// From now on, the control's accessible object answers with `name` (UTF-8) as its name;
// the rest (its value, a list's items) stays the system's.
void NameForScreenReaders(HWND control, std::string_view name);

}  // namespace forms
