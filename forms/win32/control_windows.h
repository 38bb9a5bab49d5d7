// The system's child windows for a layout's text boxes, list boxes, check
// boxes and labels, and the fonts the layouts name.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "forms/layout.h"
#include "styled_button/record/font_spec.h"

namespace forms {

// The command id of the control at a place in tab order; clear of IDOK and
// IDCANCEL, which the dialog manager sends for Enter and Escape.
inline int ControlIdOf(std::size_t tab_index) { return 100 + static_cast<int>(tab_index); }

// The control's window, placed in pixels from its twips; null for a button,
// which the window's button factory makes.
HWND CreateControlWindow(const ControlLayout& control, HWND parent, int id);

// The font as the buttons' text engine makes it, so that controls and
// captions in one font look alike.
HFONT CreateFontFor(const styled_button::FontSpec& wanted);
// The system's message font, for controls whose layout names none.
HFONT MessageFont();

// A control's text (UTF-8), and setting it.
std::string ControlText(HWND control);
void SetControlText(HWND control, std::string_view text);

// Sizes a label to its text in its font.
void FitToText(HWND label);

}  // namespace forms
