// The mouse: press, move, release and double click, and what each does to the
// paint state, the interaction flags and the events.
#include "styled_button/control/interaction_steps.h"
#include "styled_button/control/kova_button.h"

namespace styled_button {

namespace {

// Strictly inside: a release on the outermost row or column does not count.
bool StrictlyInside(const ControlHost& host, float x, float y) {
  return x > 0 && x < host.ScaleWidth() && y > 0 && y < host.ScaleHeight();
}

}  // namespace

void KovaButton::OnMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  ButtonRecord& r = record_;
  r.LastPress = {button, shift, x, y};
  ApplyHandCursor(*this);
  // With the menu just closed over the button, any press is the one that must not reopen it.
  if (button != kLeftButton && !r.MenuNoReopen) return;
  r.HasFocus = true;
  r.ButtonHeld = true;
  if (!r.SpaceHeld) ChangeState(*this, StateDown);
  if (!r.MenuAttached) {
    RaiseMouse(events.MouseDown, button, shift, x, y);
  } else if (!r.MenuNoReopen) {
    ShowDropDownMenu();
  }
}

void KovaButton::OnMouseMove(std::int16_t /*button*/, std::int16_t /*shift*/, float /*x*/, float /*y*/) {
  ButtonRecord& r = record_;
  ApplyHandCursor(*this);
  r.PointerOver = host_.PointerOverSurface();
  if (r.PointerOver) {
    TrackPointerLeave(host_.SurfaceHandle());
    if (events.MouseEnter) events.MouseEnter();
  }
  if (r.SpaceHeld) return;
  if (r.PointerOver && !r.ButtonHeld) {
    if (r.PaintState == StateHot) return;
    ForceState(*this, StateHot);
    // The redraw shows a checked button pressed; a pressed look gets no tooltip.
    if (r.PaintState != StateDown) ShowTooltip();
  } else {
    ChangeState(*this, r.PointerOver ? StateDown : StateNormal);
  }
}

void KovaButton::OnMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  ButtonRecord& r = record_;
  ApplyHandCursor(*this);
  if (r.MenuAttached) {
    r.ButtonHeld = false;
    r.MenuNoReopen = false;
    ForceState(*this, StateNormal);
    return;
  }
  if (button == kLeftButton) {
    r.ButtonHeld = false;
    if (StrictlyInside(host_, x, y)) {
      if (r.Mode == ModeCheck) {
        SetValue(!r.Value);
        Repaint();
      } else if (r.Mode == ModeOption) {
        SyncOptionGroup();
        SetValue(true);
      }
      ForceState(*this, StateNormal);
      RaiseClick(*this);
    }
  }
  RaiseMouse(events.MouseUp, button, shift, x, y);
}

void KovaButton::OnDblClick() {
  ButtonRecord& r = record_;
  ApplyHandCursor(*this);
  if (r.LastPress.Button != kLeftButton) return;
  host_.SetCapture();
  ForceState(*this, StateDown);
  const LastPress press = r.LastPress;
  OnMouseDown(press.Button, press.Shift, press.x, press.Y);
  if (!r.MenuAttached) {
    if (events.DblClick) events.DblClick();
  } else if (!r.MenuNoReopen) {
    ShowDropDownMenu();
  }
}

}  // namespace styled_button
