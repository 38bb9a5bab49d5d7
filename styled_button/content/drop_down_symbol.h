// The drop-down symbol: a triangle from the symbol font, or drawn by hand where that font is missing.
#pragma once

#include "styled_button/drawing/paint_context.h"

namespace styled_button {

// The symbol font of the given cell height.
FontSpec MakeSymbolFont(int height);

// Draws the first digit of `value` in the drop-down rectangle, in the surface's text color.
void DrawDropDownGlyph(PaintContext& ctx, int value);

}  // namespace styled_button
