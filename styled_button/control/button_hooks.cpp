// What the control learns from its hooks (pointer leave, activation of its parent
// window, color and theme changes), the hover tracking that makes the pointer leave
// reported, and the control's own tooltip window.
#include "styled_button/control/kova_button.h"
#include "styled_button/control/message_hooks.h"
#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/painters/repaint_face.h"

namespace styled_button {

struct KovaButton::HookClient final : MessageHookClient {
  explicit HookClient(KovaButton& button) : button(button), hooks(*this) {}

  void Subclass_WndProc(bool before, bool& handled, std::intptr_t& result, HookedMessage& message) override {
    button.Subclass_WndProc(before, handled, result, message);
  }

  KovaButton& button;
  MessageHooks hooks;
};

void KovaButton::HookClientDeleter::operator()(HookClient* client) const { delete client; }

const MessageHooks* KovaButton::Hooks() const { return hooks_ ? &hooks_->hooks : nullptr; }

namespace {

// The highest icon number the tooltip's title knows (3: error).
constexpr std::int32_t kLastTooltipIcon = TipIconError;

void OnParentActivation(ButtonRecord& r, bool active) {
  if (!active) {
    r.ButtonHeld = false;
    r.SpaceHeld = false;
    r.HasFocus = false;
  }
  r.ContainerActive = active;
  r.PaintState = StateNormal;
}

}  // namespace

// --- set-up and tear-down ---------------------------------------------------------------

void KovaButton::SetUpHooks() {
  if (!host_.AmbientUserMode()) return;
  record_.hoverTracking = host_.OffersPointerLeaveNotice() ? HoverTracking::TrackMouseEvent : HoverTracking::None;

  // A second read of stored properties starts from a clean table.
  hooks_.reset(new HookClient(*this));
  MessageHooks& hooks = hooks_->hooks;
  const WindowHandle surface = host_.SurfaceHandle();
  const WindowHandle parent = host_.ParentHandle();
  if (!hooks.Install(surface) || !hooks.Install(parent)) return;

  if (hooks.AddMessage(surface, kMessagePointerLeave, kHookAfter) != HookStatus::kOk) return;
  if (hooks.AddMessage(surface, kMessageThemeChanged, kHookAfter) != HookStatus::kOk) return;
  if (ThemesAvailable(record_, engines_.theme) &&
      hooks.AddMessage(surface, kMessageSysColorChange, kHookAfter) != HookStatus::kOk)
    return;

  // An MDI child's frame is activated without the activation message of a
  // top-level window; when the kind cannot be told, the frame's message is the safe
  // choice.
  const std::optional<bool> mdi_child = host_.ParentIsMdiChild();
  const bool frame_message = !mdi_child.has_value() || *mdi_child;
  hooks.AddMessage(parent, frame_message ? kMessageNcActivate : kMessageActivate, kHookAfter);
}

void KovaButton::TearDownHooks() {
  // Whatever the mode now, no hook may outlive the control's interest in it.
  if (hooks_) hooks_->hooks.RemoveAll();
}

// --- hooked messages -------------------------------------------------------------------------

void KovaButton::Subclass_WndProc(bool before, bool& /*handled*/, std::intptr_t& /*result*/, HookedMessage& message) {
  if (before) return;
  switch (message.message) {
    case kMessageActivate:
    case kMessageNcActivate:
      OnParentActivation(record_, message.wParam != 0);
      Repaint();
      break;
    case kMessageSysColorChange:
    case kMessageThemeChanged: Repaint(); break;
    case kMessagePointerLeave: OnPointerLeave(); break;
    default: break;
  }
}

void KovaButton::OnPointerLeave() {
  ButtonRecord& r = record_;
  r.PointerOver = false;
  if (r.MenuAttached) {
    // Opening the menu takes the pointer away: that leave is the menu's, not the user's.
    if (r.MenuShowing) {
      r.MenuShowing = false;
      r.MenuNoReopen = true;
      return;
    }
    r.MenuNoReopen = false;
  }
  if (r.SpaceHeld) return;
  if (r.PaintState != StateNormal) {
    r.PaintState = StateNormal;
    Repaint();
  }
  if (events.MouseLeave) events.MouseLeave();
}

// --- hover tracking ----------------------------------------------------------------------------

void KovaButton::TrackPointerLeave(WindowHandle window) {
  if (record_.hoverTracking != HoverTracking::None) host_.TrackPointerLeave(window);
}

// --- tooltip -------------------------------------------------------------------------------------

void KovaButton::ShowTooltip() {
  const ButtonRecord& r = record_;
  if (!r.Enabled || r.MenuNoReopen || r.PaintState == StateDown) return;
  if (r.TooltipWindow != 0) {
    host_.DestroyTooltipWindow(r.TooltipWindow);
    record_.TooltipWindow = 0;
  }
  // Nothing to say: an empty box would only cover what is under the pointer.
  if (r.ToolTip.empty() && r.TooltipTitle.empty()) return;
  TooltipSpec wanted;
  wanted.balloon = r.ToolTipType == TooltipBalloon;
  wanted.right_to_left = r.RightToLeft;
  wanted.drop_shadow = true;
  wanted.text = r.ToolTip;
  // On a Unicode system the title (and its icon) is set only with a title text.
  const bool with_title = !r.TooltipTitle.empty() || (!r.IsUnicodeSystem && r.ToolTipIcon != TipIconNone);
  if (with_title) {
    wanted.title = r.TooltipTitle;
    const bool known_icon = r.ToolTipIcon >= TipIconNone && r.ToolTipIcon <= kLastTooltipIcon;
    wanted.icon = known_icon ? r.ToolTipIcon : TipIconNone;
  }
  wanted.max_width = 240;
  if (r.TooltipBackColor != 0) {
    // A color that cannot be resolved keeps the desktop's.
    const Color back = ResolveColor(Colors(), r.TooltipBackColor);
    if (back != kNoColor) wanted.back_color = back;
  }
  record_.TooltipWindow = host_.CreateTooltipWindow(wanted);
}

// The host shows its own tooltip only while the surface is hidden, so that a shown
// button never gets two.
void KovaButton::OnShow() { host_.SetHostToolTipText(""); }

void KovaButton::OnHide() { host_.SetHostToolTipText(record_.ToolTip); }

}  // namespace styled_button
