// The buttons of a stored layout: the control's Win32 host made from their
// stored properties, reporting Click to the window as WM_COMMAND.
#pragma once

#include <windows.h>

#include "forms/layout.h"

namespace forms {

HWND MakeKovaButton(const ControlLayout& control, HWND parent, int id);

// Enables or disables a control window; a button made by MakeKovaButton
// through its Enabled property, so that it paints its disabled face.
void SetControlEnabled(HWND control, bool enabled);

}  // namespace forms
