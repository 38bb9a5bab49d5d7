#include "styled_button/drop_down_symbol.h"

#include <string>

namespace styled_button {
namespace {

constexpr const char* kSymbolFace = "Marlett";
constexpr int kCell = 14;

enum class Pointing { Left, Right, Up, Down, None };

Pointing PointingOf(char digit) {
  switch (digit) {
    case '3': return Pointing::Left;
    case '4': return Pointing::Right;
    case '5': return Pointing::Up;
    case '6': return Pointing::Down;
    default: return Pointing::None;
  }
}

// Four runs of 1, 3, 5, 7 pixels (or the reverse), centred on the cell's pixel (7, 7) axis.
void DrawTriangle(RasterSurface& s, int left, int top, Pointing p, Colour c) {
  const int cx = left + 7;
  const int cy = top + 7;
  for (int i = 0; i < 4; ++i) {
    const int grow = i;        // half-width of the run that widens away from the tip
    const int shrink = 3 - i;  // half-width of the run that narrows towards the tip
    switch (p) {
      case Pointing::Down: s.FillRect({cx - shrink, top + 5 + i, cx + shrink + 1, top + 6 + i}, c); break;
      case Pointing::Up: s.FillRect({cx - grow, top + 5 + i, cx + grow + 1, top + 6 + i}, c); break;
      case Pointing::Left: s.FillRect({left + 5 + i, cy - grow, left + 6 + i, cy + grow + 1}, c); break;
      case Pointing::Right: s.FillRect({left + 5 + i, cy - shrink, left + 6 + i, cy + shrink + 1}, c); break;
      case Pointing::None: break;
    }
  }
}

// Any other digit: a small square in the middle of the cell.
void DrawPlainMark(RasterSurface& s, int left, int top, Colour c) {
  s.FillRect({left + 6, top + 6, left + 8, top + 8}, c);
}

}  // namespace

FontSpec MakeSymbolFont(int height) {
  FontSpec f;
  f.faceName = kSymbolFace;
  f.cellHeightPixels = height;
  f.charset = kCharsetSymbol;
  return f;
}

void DrawDropDownGlyph(PaintContext& ctx, int value) {
  const std::string digits = std::to_string(value);
  const Rect& box = ctx.record.content.dropDownRect;
  const Colour colour = ctx.surface.TextColour();
  if (ctx.text.HasFace(kSymbolFace)) {
    ctx.text.Draw(ctx.surface, std::string_view(digits).substr(0, 1), MakeSymbolFont(kCell), box, kTextWordBreak, colour);
    return;
  }
  const Pointing p = PointingOf(digits[0]);
  if (p == Pointing::None) {
    DrawPlainMark(ctx.surface, box.left, box.top, colour);
    return;
  }
  DrawTriangle(ctx.surface, box.left, box.top, p, colour);
}

}  // namespace styled_button
