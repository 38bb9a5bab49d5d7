// Style 10: a bright band of five rows over a fade from B to a light bottom, built the same
// way in every state with four fractions that set the state apart.
#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

// Shifts of B: the top band's start (e), the lower fade's start (d) and end (b), the border
// (c) and the corner dots (k).
struct HighlightFractions {
  float e, d, b, c, k;
};

constexpr HighlightFractions kResting{0.1f, -0.05f, 0.1f, -0.33f, -0.36f};
constexpr HighlightFractions kHot{0.15f, -0.05f, 0.2f, -0.28f, -0.36f};
constexpr HighlightFractions kPressed{0.1f, -0.08f, 0.05f, -0.36f, -0.36f};
constexpr HighlightFractions kDisabled{0.05f, -0.02f, 0.08f, -0.2f, -0.23f};
constexpr float kStrayDots = -0.36f;

void PaintHighlightFace(PaintContext& ctx, const VisualState& v, const HighlightFractions& f) {
  const Color b = v.back;
  FillFace(ctx, v, v.enabled ? ShiftChannels(b, -0.03f) : b);
  // the top five rows; row 5 keeps the fill
  FadeDown(ctx, 0, 0, v.W, 5, ShiftChannels(AverageColors(b, 0xFFFFFF), f.e), b);
  // from row 6 down, reaching past the bottom
  FadeDown(ctx, 0, 6, v.W, v.H - 1, ShiftChannels(b, f.d), AverageColors(0xFFFFFF, ShiftChannels(b, f.b)));
  DrawContent(ctx);
  PaintBorder(ctx, v, ShiftChannels(b, f.c));
  PaintCornerDots(ctx, ShiftChannels(b, f.k));
}

}  // namespace

void PaintTopHighlight(PaintContext& ctx, const VisualState& v) {
  if (!v.enabled) {
    PaintHighlightFace(ctx, v, kDisabled);
    return;
  }
  switch (v.paintState) {
    case StateNormal:
      ApplyShape(ctx);
      PaintHighlightFace(ctx, v, kResting);
      break;
    case StateHot: PaintHighlightFace(ctx, v, kHot); break;
    case StateDown: PaintHighlightFace(ctx, v, kPressed); break;
    default: PaintCornerDots(ctx, ShiftChannels(v.back, kStrayDots)); break;
  }
}

}  // namespace styled_button
