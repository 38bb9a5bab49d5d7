// Text measuring and drawing, behind a narrow interface so that layout and painters can be
// tested with a fake of fixed glyph sizes while the programs use the desktop's fonts.
#pragma once

#include <string_view>

#include "styled_button/record/color.h"
#include "styled_button/record/font_spec.h"
#include "styled_button/record/geometry.h"

namespace styled_button {

class RasterSurface;

// Text layout flags (the values stored layouts and callers know).
enum TextFlags : unsigned {
  kTextCentre = 0x1,
  kTextWordBreak = 0x10,
  kTextCalcRect = 0x400,
  kTextRtlReading = 0x20000,
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;

  // The extent of `text` wrapped at word breaks within bounds.Width() (when kTextWordBreak
  // is given), placed at bounds' top-left: (left, top, left + tw, top + th). "&" underlines
  // the next character and takes no room; "&&" shows one "&".
  virtual Rect Measure(std::string_view text, const FontSpec& font, const Rect& bounds, unsigned flags) = 0;

  // Draws `text` into rect in color (background left unpainted), clipped to rect and the
  // surface. kTextCentre centres each wrapped line within rect.
  virtual void Draw(RasterSurface& surface, std::string_view text, const FontSpec& font, const Rect& rect,
                    unsigned flags, Color color) = 0;

  // Whether a font of this face name is installed (the symbol font is drawn by hand otherwise).
  virtual bool HasFace(std::string_view faceName) = 0;
};

}  // namespace styled_button
