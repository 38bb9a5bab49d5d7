#include "styled_button/drawing/drawing_primitives.h"

namespace styled_button {

void PaintThemedFace(PaintContext& ctx, std::string_view className, int part, int state) {
  if (ctx.theme == nullptr || !ctx.theme->HasClass(className)) return;
  const ButtonRecord& r = ctx.record;
  const Rect face{0, 0, r.W, r.H};
  // The theme's outline is asked for a slightly larger box so its shadow rows stay inside.
  const Rect regionBox{-1, -1, r.W + 1, r.H + 2};
  const auto region = ctx.theme->BackgroundRegion(className, part, state, regionBox);
  ctx.surface.ApplyWindowRegion(region ? *region : WindowRegion::FromRect(face));
  ctx.theme->DrawBackground(ctx.surface, className, part, state, face, face);
}

}  // namespace styled_button
