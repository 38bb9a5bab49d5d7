/*
 * Copies the record's paint-relevant properties and the context's user mode into one VisualState,
 * so painters read a single snapshot instead of the record.
 */
#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/drawing/paint_context.h"

namespace styled_button {

VisualState GatherVisualState(const PaintContext& ctx) {
  const ButtonRecord& r = ctx.record;
  VisualState v;
  v.paintState = r.PaintState;
  v.style = r.ButtonStyle;
  v.scheme = r.ColorScheme;
  v.enabled = r.Enabled;
  v.checked = IsChecked(r);
  v.pointerOver = r.PointerOver;
  v.buttonHeld = r.ButtonHeld;
  v.hasFocus = r.HasFocus;
  v.defaultButton = r.DefaultButton;
  v.containerActive = r.ContainerActive;
  v.showFocusRect = r.ShowFocusRect;
  v.userMode = ctx.userMode;
  // The stored back color is resolved through ctx.colors here, so painters receive a usable color.
  v.back = ResolveColor(ctx.colors, r.BackColor);
  v.W = r.W;
  v.H = r.H;
  return v;
}

}  // namespace styled_button
