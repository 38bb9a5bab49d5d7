#include "styled_button/painters/repaint_face.h"

#include "styled_button/drawing/color_arithmetic.h"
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
  ApplyStyleDefaults(ctx.record, ctx.colors);
}

// Whether the user sees the keyboard focus here: the focused button of the active window,
// while the program runs.
bool ShowsKeyboardFocus(const VisualState& v) { return v.hasFocus && v.containerActive && v.enabled && v.userMode; }

// A face whose painter marks no focus (style 8, or a style whose focus rectangle is off)
// still shows the keyboard focus: the dotted rectangle, added only while the button has
// it, so the face without focus stays exactly as the painter drew it.
void MarkKeyboardFocus(PaintContext& ctx, const VisualState& v) {
  if (!ShowsKeyboardFocus(v) || ctx.focusMarked) return;
  constexpr int kInset = 3;
  ctx.surface.DrawFocusRect({kInset, kInset, v.W - kInset, v.H - kInset});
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
  const VisualState state = GatherVisualState(ctx);
  ctx.focusMarked = false;
  painter(ctx, state);
  MarkKeyboardFocus(ctx, state);
}

}  // namespace styled_button
