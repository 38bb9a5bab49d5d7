#include "styled_button/content/drop_down_symbol.h"

#include <cmath>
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

// The device position of logical coordinate v (fractions between two pixels' edges
// interpolated) along x or y.
double DevicePosition(const RasterSurface& s, bool alongX, double v) {
  const int whole = static_cast<int>(std::floor(v));
  const Rect d = s.ToDevice({whole, whole, whole + 1, whole + 1});
  return alongX ? d.left + (v - whole) * d.Width() : d.top + (v - whole) * d.Height();
}

// Four runs of 1, 3, 5, 7 pixels (or the reverse), centred on the cell's pixel (7, 7) axis,
// over cell rows (or columns) 5 to 8. Drawn as the triangle those runs sample, run by
// device run: at 1x the same four runs, on a denser screen slanted sides without steps.
void DrawTriangle(RasterSurface& s, int left, int top, Pointing p, Color c) {
  const bool stackedDown = p == Pointing::Down || p == Pointing::Up;   // runs across, stacked down
  const bool narrowing = p == Pointing::Down || p == Pointing::Right;  // towards the tip
  const int runOrigin = stackedDown ? left : top;
  for (int row = 5; row < 9; ++row) {
    const Rect band = s.ToDevice({left + row, top + row, left + row + 1, top + row + 1});
    const int first = stackedDown ? band.top : band.left;
    const int end = stackedDown ? band.bottom : band.right;
    for (int d = first; d < end; ++d) {
      // t runs 0..4 over the four runs, taken at the device run's centre
      const double t = row - 5 + (d + 0.5 - first) / (end - first);
      const double from = narrowing ? 3.5 + t : 7.5 - t;
      const double to = narrowing ? 11.5 - t : 7.5 + t;
      const int a = static_cast<int>(std::floor(DevicePosition(s, !stackedDown, runOrigin + from) + 0.5));
      const int b = static_cast<int>(std::floor(DevicePosition(s, !stackedDown, runOrigin + to) + 0.5));
      if (b <= a) continue;
      s.FillDeviceRect(stackedDown ? Rect{a, d, b, d + 1} : Rect{d, a, d + 1, b}, c);
    }
  }
}

// Any other digit: a small square in the middle of the cell.
void DrawPlainMark(RasterSurface& s, int left, int top, Color c) {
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
  const Color color = ctx.surface.TextColor();
  if (ctx.text.HasFace(kSymbolFace)) {
    ctx.text.Draw(ctx.surface, std::string_view(digits).substr(0, 1), MakeSymbolFont(kCell), box, kTextWordBreak,
                  color);
    return;
  }
  const Pointing p = PointingOf(digits[0]);
  if (p == Pointing::None) {
    DrawPlainMark(ctx.surface, box.left, box.top, color);
    return;
  }
  DrawTriangle(ctx.surface, box.left, box.top, p, color);
}

}  // namespace styled_button
