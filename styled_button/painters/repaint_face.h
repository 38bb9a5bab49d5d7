// The single redraw path of the control: clear, refresh the face geometry, paint the whole face.
#pragma once

#include "styled_button/drawing/paint_context.h"

namespace styled_button {

// Clears the surface and paints the whole face with the painter of ButtonStyle. Leaves a
// checked button's paint state at StateDown (unless the style draws its own checked look),
// and turns a style drawn by the theme into style 2 with SchemeBlue when themes are not available.
void RepaintFace(PaintContext& ctx);

// Whether themed faces can be drawn; the engine is asked once per control and the answer kept.
bool ThemesAvailable(ButtonRecord& record, ThemeEngine* theme);

}  // namespace styled_button
