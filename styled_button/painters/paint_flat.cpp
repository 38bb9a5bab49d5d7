// Style 4: a flat face that shows its edge only under the pointer or pressed.
#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

// The scheme's face color F and edge color K.
struct FlatColors {
  Color face;
  Color edge;
};

constexpr FlatColors kFlatSchemes[] = {
    {0xEED2C1, 0xC56A31},  // SchemeBlue
    {0xBAD6D4, 0x70A093},  // SchemeOlive
    {0xE3DFE0, 0xBFB4B2},  // SchemeSilver
};

FlatColors FlatColorsOf(int scheme, Color b) {
  if (scheme >= SchemeBlue && scheme <= SchemeSilver) return kFlatSchemes[scheme];
  if (scheme == SchemeCustom) return {b, ShiftChannels(b, -0.12f)};
  return {0x000000, 0x000000};
}

void PaintCheckedFlat(PaintContext& ctx, const VisualState& v, const FlatColors& k) {
  FillFace(ctx, v, ShiftChannels(k.face, -0.05f));
  PaintBorder(ctx, v, k.edge);
  // under the pointer the checked face lightens a little
  if (v.pointerOver) {
    FillFace(ctx, v, ShiftChannels(k.face, -0.01f));
    PaintBorder(ctx, v, k.edge);
  }
  DrawContent(ctx);
}

}  // namespace

void PaintFlat(PaintContext& ctx, const VisualState& v) {
  const FlatColors k = FlatColorsOf(v.scheme, v.back);
  if (v.checked) {
    PaintCheckedFlat(ctx, v, k);
    return;
  }
  // face: B at rest, the scheme's face lightened or darkened otherwise
  switch (v.paintState) {
    case StateNormal: FillFace(ctx, v, v.back); break;
    case StateHot: FillFace(ctx, v, ShiftChannels(k.face, 0.03f)); break;
    case StateDown: FillFace(ctx, v, ShiftChannels(k.face, -0.08f)); break;
    default: break;
  }
  DrawContent(ctx);
  // edge: none at rest
  if (v.paintState != StateNormal) PaintBorder(ctx, v, k.edge);
}

}  // namespace styled_button
