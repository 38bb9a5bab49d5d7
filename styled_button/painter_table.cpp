#include "styled_button/painters.h"

namespace styled_button {

Painter PainterForStyle(int style) {
  // Indexed by ButtonStyle; a null entry leaves the face cleared.
  static constexpr Painter kPainters[kStyleCount] = {
      nullptr,         // 0 StyleRaised
      nullptr,         // 1 StyleThinRaised
      nullptr,         // 2 StyleSchemeFramed
      nullptr,         // 3 StyleSoftPanel
      nullptr,         // 4 StyleFlat
      nullptr,         // 5 StyleHalfGloss
      nullptr,         // 6 StyleGreyLines
      nullptr,         // 7 StyleHoverPanel
      PaintWarmBands,  // 8 StyleWarmBands
      nullptr,         // 9 StyleTopFade
      nullptr,         // 10 StyleTopHighlight
      nullptr,         // 11 StyleHoverRaised
      nullptr,         // 12 StyleHoverThin
      nullptr,         // 13 StyleThemed
  };
  if (style < 0 || style >= kStyleCount) return nullptr;
  return kPainters[style];
}

}  // namespace styled_button
