// The palette of windows built from stored layouts. The layouts fix their back colors
// (orange, pale yellow, magenta, white) and leave the texts in the system colors; those
// colors were chosen against black text. A dark desktop palette turns the texts light on
// light, and even a light one's softer greys fall short on the stronger colors. So these
// windows take a light palette with black text, as programs with fixed light colors keep
// on the desktops the layouts were made on. The message boxes and the folder chooser,
// wholly in the desktop's colors, keep the desktop's palette.
#pragma once

#include <QPalette>

namespace forms {

// A light palette with black text, keeping the desktop's selection colors where they
// read. Every role is set, so a later change of the desktop's palette does not reach the
// window piecemeal.
QPalette PaletteForStoredColors(const QPalette& desktop);

}  // namespace forms
