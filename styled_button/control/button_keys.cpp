// The keyboard and focus: key down, key up (Space only), key press, the access key,
// and getting and losing the focus.
#include "styled_button/control/interaction_steps.h"
#include "styled_button/control/kova_button.h"

namespace styled_button {

namespace {

bool IsEnterOrEscape(std::int16_t key_ascii) { return key_ascii == kKeyEnter || key_ascii == kKeyEscape; }

}  // namespace

void KovaButton::OnKeyDown(std::int16_t key_code, std::int16_t shift) {
  ButtonRecord& r = record_;
  switch (key_code) {
    case kKeyEnter: RaiseClick(*this); break;
    case kKeySpace:
      // Alt+Space belongs to the window's system menu.
      if (shift == kAltMask) return;
      PressWithSpace();
      break;
    case kKeyLeft:
    case kKeyUp: host_.SendTabKey(true); break;
    case kKeyRight:
    case kKeyDown: host_.SendTabKey(false); break;
    default:
      // Any other key cancels a press made with Space.
      if (r.SpaceHeld) {
        r.SpaceHeld = false;
        ForceState(*this, StateNormal);
      }
      break;
  }
  RaiseKey(events.KeyDown, key_code, shift);
}

void KovaButton::PressWithSpace() {
  ButtonRecord& r = record_;
  if (r.ButtonHeld) {
    // The mouse already holds the button: the look follows the pointer.
    ChangeState(*this, r.PointerOver ? StateDown : StateNormal);
  } else if (!r.SpaceHeld) {
    r.SpaceHeld = true;
    if (r.Mode == ModeCheck) {
      SetValue(!r.Value);
    } else if (r.Mode == ModeOption) {
      SyncOptionGroup();
      SetValue(true);
    }
    ChangeState(*this, StateDown);
  } else {
    // The key repeats while held: the button is pressed already, and a check
    // button must not flip back and forth.
    ChangeState(*this, StateDown);
  }
  if (!host_.SurfaceHasCapture()) {
    host_.ReleaseCapture();
    host_.SetCapture();
  }
}

void KovaButton::OnKeyUp(std::int16_t key_code, std::int16_t shift) {
  if (key_code != kKeySpace) return;
  ButtonRecord& r = record_;
  host_.ReleaseCapture();
  if (!r.PointerOver) {
    ChangeState(*this, StateNormal);
  } else {
    ChangeState(*this, r.ButtonHeld ? StateDown : StateHot);
  }
  if (r.SpaceHeld && !r.ButtonHeld) RaiseClick(*this);
  RaiseKey(events.KeyUp, key_code, shift);
  r.SpaceHeld = false;
  r.ButtonHeld = false;
}

void KovaButton::OnKeyPress(std::int16_t key_ascii) {
  if (events.KeyPress) events.KeyPress(key_ascii);
}

void KovaButton::OnAccessKey(std::int16_t key_ascii) {
  ButtonRecord& r = record_;
  if (!r.Enabled) return;
  if (r.SpaceHeld) {
    r.SpaceHeld = false;
    r.ButtonHeld = false;
  }
  // Enter and Escape reach a check or option button only as the window's default
  // or cancel key; they do not toggle it.
  if (r.Mode == ModeCheck) {
    if (IsEnterOrEscape(key_ascii)) return;
    SetValue(!r.Value);
    if (!r.Value) r.PaintState = StateNormal;
    Repaint();
  } else if (r.Mode == ModeOption) {
    if (IsEnterOrEscape(key_ascii)) return;
    SyncOptionGroup();
    SetValue(true);
    Repaint();
  }
  // Let the new look reach the screen before the program reacts to the click.
  host_.ProcessWaitingMessages();
  RaiseClick(*this);
}

// The face is drawn again, so the focus mark shows as soon as the button has the focus.
void KovaButton::OnGotFocus() {
  record_.HasFocus = true;
  Repaint();
}

void KovaButton::OnLostFocus() {
  ButtonRecord& r = record_;
  r.HasFocus = false;
  r.ButtonHeld = false;
  r.SpaceHeld = false;
  ForceState(*this, r.ContainerActive && r.PointerOver ? StateHot : StateNormal);
}

}  // namespace styled_button
