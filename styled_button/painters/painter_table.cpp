#include "styled_button/painters/painters.h"

namespace styled_button {

Painter PainterForStyle(int style) {
  // Indexed by ButtonStyle; a null entry leaves the face cleared.
  static constexpr Painter kPainters[kStyleCount] = {
      PaintSystemEdge,    // 0 StyleRaised
      PaintSystemEdge,    // 1 StyleThinRaised
      PaintSchemeFramed,  // 2 StyleSchemeFramed
      PaintSoftPanel,     // 3 StyleSoftPanel
      PaintFlat,          // 4 StyleFlat
      PaintHalfGloss,     // 5 StyleHalfGloss
      PaintGreyLines,     // 6 StyleGreyLines
      PaintHoverPanel,    // 7 StyleHoverPanel
      PaintWarmBands,     // 8 StyleWarmBands
      PaintTopFade,       // 9 StyleTopFade
      PaintTopHighlight,  // 10 StyleTopHighlight
      PaintSystemEdge,    // 11 StyleHoverRaised
      PaintSystemEdge,    // 12 StyleHoverThin
      PaintThemed,        // 13 StyleThemed
  };
  if (style < 0 || style >= kStyleCount) return nullptr;
  return kPainters[style];
}

}  // namespace styled_button
