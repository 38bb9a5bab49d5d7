#include "styled_button/painters/repaint_face.h"

#include "styled_button/drawing/colour_arithmetic.h"
#include "styled_button/painters/style_defaults.h"
#include "styled_button/painters/style_table.h"

namespace styled_button {
namespace {

void RefreshFaceGeometry(ButtonRecord& r, const RasterSurface& s) {
  r.H = RoundEven(s.ScaleHeight());
  r.W = RoundEven(s.ScaleWidth());
  r.FaceRect = {0, 0, r.W, r.H};
}

// A checked button shows its down face, unless its style draws a checked look of its own.
void HoldCheckedDown(ButtonRecord& r) {
  if (r.Mode != ModePush && !StyleRowOf(r.ButtonStyle).ownCheckedLook && r.Value) {
    r.PaintState = StateDown;
  }
}

// Without themes a style drawn by the theme becomes the scheme-framed style in blue, for good.
void FallBackFromThemed(PaintContext& ctx) {
  ctx.record.ButtonStyle = StyleSchemeFramed;
  ctx.record.ColorScheme = SchemeBlue;
  ApplyStyleDefaults(ctx.record, ctx.colours);
}

}  // namespace

bool ThemesAvailable(ButtonRecord& record, ThemeEngine* theme) {
  if (!record.themesAnswer) record.themesAnswer = theme != nullptr && theme->IsAppThemed();
  return *record.themesAnswer;
}

void RepaintFace(PaintContext& ctx) {
  ctx.surface.Clear();
  RefreshFaceGeometry(ctx.record, ctx.surface);
  HoldCheckedDown(ctx.record);
  if (StyleRowOf(ctx.record.ButtonStyle).drawnByTheme && !ThemesAvailable(ctx.record, ctx.theme)) {
    FallBackFromThemed(ctx);
  }
  const Painter painter = StyleRowOf(ctx.record.ButtonStyle).painter;
  if (painter == nullptr) return;
  painter(ctx, GatherVisualState(ctx));
}

}  // namespace styled_button
