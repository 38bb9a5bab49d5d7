// Style 13: the desktop theme's push button.
#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

// The theme state for an enabled button; a stray paint state asks for state 0.
int ThemeStateOf(const VisualState& v) {
  switch (v.paintState) {
    case StateNormal: return v.containerActive && FocusedOrDefault(v) ? ThemeDefaulted : ThemeNormal;
    case StateHot: return ThemeHot;
    case StateDown: return ThemePressed;
    default: return 0;
  }
}

}  // namespace

void PaintThemed(PaintContext& ctx, const VisualState& v) {
  // later clears show the button face around the theme's outline
  ctx.surface.SetBackgroundColor(SystemRgb(ctx, platform::kColorButtonFace));
  const int state = v.enabled ? ThemeStateOf(v) : ThemeDisabled;
  PaintThemedFace(ctx, "Button", kThemePartPushButton, state);
  // the theme's own look of the focused button
  if (state == ThemeDefaulted) NoteFocusMark(ctx);
  DrawContent(ctx);
}

}  // namespace styled_button
