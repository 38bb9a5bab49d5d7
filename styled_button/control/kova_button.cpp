// The published properties: every setter stores first, then does its side
// effects, repaints where the rule says, and tells the host the property's name.
#include "styled_button/control/kova_button.h"

#include <utility>

#include "styled_button/control/access_key.h"
#include "styled_button/control/host_codes.h"
#include "styled_button/painters/style_table.h"

namespace styled_button {

// --- colors and style ------------------------------------------------------------

Color KovaButton::BackColor() const { return record_.BackColor; }
// The record is written before the style table is asked, and ColorScheme is only ever set to
// custom here: a later color never switches it back.
void KovaButton::SetBackColor(Color color) {
  record_.BackColor = color;
  // A color of one's own means the custom scheme, except on a style that paints
  // straight from BackColor anyway.
  if (StyleRowOf(record_.ButtonStyle).ownBackColorMeansCustom) record_.ColorScheme = SchemeCustom;
  Repaint();
  host_.PropertyChanged("BackColor");
}

std::int32_t KovaButton::ButtonStyle() const { return record_.ButtonStyle; }
// Runs reset, defaults, shape and repaint in this order on each style change; SetColorScheme, by
// contrast, keeps the scheme it is given and leaves the window shape alone.
void KovaButton::SetButtonStyle(std::int32_t style) {
  record_.ButtonStyle = style;
  ResetColorScheme();
  ApplyStyleDefaults();
  ApplyWindowShape();
  Repaint();
  host_.PropertyChanged("ButtonStyle");
}

std::int32_t KovaButton::ColorScheme() const { return record_.ColorScheme; }
void KovaButton::SetColorScheme(std::int32_t scheme) {
  record_.ColorScheme = scheme;
  ApplyStyleDefaults();
  Repaint();
  host_.PropertyChanged("ColorScheme");
}

Color KovaButton::ForeColor() const { return record_.ForeColor; }
// The color goes to the host surface as well as to the record, before the face is repainted.
void KovaButton::SetForeColor(Color color) {
  record_.ForeColor = color;
  host_.SetSurfaceForeColor(color);
  Repaint();
  host_.PropertyChanged("ForeColor");
}

// --- caption and font ---------------------------------------------------------------

const std::string& KovaButton::Caption() const { return record_.Caption; }
// The access key is worked out again from the new caption before the repaint: "Save &As" gives the
// key "a", and a caption with only "&&" gives none.
void KovaButton::SetCaption(std::string caption) {
  record_.Caption = std::move(caption);
  UpdateAccessKey();
  Repaint();
  host_.PropertyChanged("Caption");
}

void KovaButton::UpdateAccessKey() { host_.SetAccessKeys(AccessKeyOf(record_.Caption)); }

const FontSpec& KovaButton::Font() const { return record_.Font; }
// FontChanged then hands the font to the host surface and to surface_ and repeats the refresh,
// repaint and Font notice, so one SetFont reports Font twice.
void KovaButton::SetFont(const FontSpec& font) {
  record_.Font = font;
  host_.Refresh();
  Repaint();
  host_.PropertyChanged("Font");
  FontChanged();
}

// The callback edits the stored font in place; FontChanged then passes it on and reports Font even
// if the callback changed nothing.
void KovaButton::EditFont(const std::function<void(FontSpec&)>& change) {
  change(record_.Font);
  FontChanged();
}

void KovaButton::FontChanged() {
  host_.SetSurfaceFont(record_.Font);
  surface_.SetFont(record_.Font);
  host_.Refresh();
  Repaint();
  host_.PropertyChanged("Font");
}

// --- enabled, mode and value ---------------------------------------------------------

bool KovaButton::Enabled() const { return record_.Enabled; }
void KovaButton::SetEnabled(bool enabled) {
  record_.Enabled = enabled;
  host_.SetSurfaceEnabled(enabled);
  Repaint();
  host_.PropertyChanged("Enabled");
}

std::int32_t KovaButton::Mode() const { return record_.Mode; }
// Value is reported too, since SetValue keeps no value for a push button; switching to push also
// resets PaintState to normal, dropping any down or hot look.
void KovaButton::SetMode(std::int32_t mode) {
  record_.Mode = mode;
  if (mode == ModePush) record_.PaintState = StateNormal;
  Repaint();
  host_.PropertyChanged("Value");
  host_.PropertyChanged("Mode");
}

bool KovaButton::Value() const { return record_.Value; }
void KovaButton::SetValue(bool value) {
  // This branch sends no PropertyChanged, so setting Value on a push button leaves the host's
  // layout unmarked.
  if (record_.Mode == ModePush) {
    // A push button has no value: the look returns to normal and nothing is kept.
    record_.PaintState = StateNormal;
    Repaint();
    return;
  }
  record_.Value = value;
  // Only clearing the value resets the look: unchecking a check button shown down returns it to
  // normal, while setting true keeps whatever PaintState was.
  if (!value) record_.PaintState = StateNormal;
  Repaint();
  host_.PropertyChanged("Value");
}

// --- pointer -------------------------------------------------------------------------

bool KovaButton::HandPointer() const { return record_.HandPointer; }
void KovaButton::SetHandPointer(bool on) {
  record_.HandPointer = on;
  // Turning the hand on resets MousePointer to code 0 on both record and surface; turning it off
  // changes neither.
  if (on) {
    record_.MousePointer = kPointerDefault;
    host_.SetSurfacePointer(kPointerDefault);
    // The hand cursor loads only once; if the host returns 0, LoadHandCursorFor clears HandPointer
    // through its reference argument, so the hand stays off.
    if (record_.HandCursor == 0) LoadHandCursorFor(record_.HandPointer);
  }
  Repaint();
  host_.PropertyChanged("HandPointer");
}

// hand_pointer is written through the reference: true only when the host's hand cursor loaded,
// that is when HandCursor is not 0.
void KovaButton::LoadHandCursorFor(bool& hand_pointer) {
  record_.HandCursor = host_.LoadHandCursor();
  hand_pointer = record_.HandCursor != 0;
}

// Read from the host surface rather than from record_.MouseIcon, which SetMouseIcon writes whether
// or not the surface took the icon.
Picture KovaButton::MouseIcon() const { return host_.SurfaceMouseIcon(); }
void KovaButton::SetMouseIcon(const Picture& icon) {
  record_.MouseIcon = icon;
  host_.SetSurfaceMouseIcon(icon);  // a surface that refuses the icon changes nothing below
  // A set icon moves the pointer to code 99, which PointerShapeOf shows as the custom icon only
  // once an icon is set, and turns HandPointer off; clearing it returns the pointer to code 0.
  if (icon.IsSet()) {
    record_.HandPointer = false;
    host_.PropertyChanged("HandPointer");
    record_.MousePointer = kPointerCustomIcon;
    host_.SetSurfacePointer(kPointerCustomIcon);
  } else {
    record_.MousePointer = kPointerDefault;
    host_.SetSurfacePointer(kPointerDefault);
  }
  host_.PropertyChanged("MouseIcon");
}

// Like MouseIcon, this reads the host surface rather than record_.MousePointer.
std::int32_t KovaButton::MousePointer() const { return host_.SurfacePointer(); }
void KovaButton::SetMousePointer(std::int32_t pointer) {
  record_.MousePointer = pointer;
  // The record keeps the int32 as given; the surface receives it narrowed to int16.
  host_.SetSurfacePointer(static_cast<std::int16_t>(pointer));
  host_.PropertyChanged("MousePointer");
}

WindowHandle KovaButton::hWnd() const { return host_.SurfaceHandle(); }

// --- pictures ------------------------------------------------------------------------

const Picture& KovaButton::PictureNormal() const { return record_.PictureNormal; }
void KovaButton::SetPictureNormal(const Picture& picture) {
  record_.PictureNormal = picture;
  if (picture.IsSet()) {
    Repaint();
    host_.PropertyChanged("PictureNormal");
    return;
  }
  // Without a normal picture the others cannot show either.
  OnResize();
  // Clearing the normal picture also empties Hot and Down, after OnResize has run; notices go out
  // for those two, not for PictureNormal.
  record_.PictureHot = Picture{};
  record_.PictureDown = Picture{};
  host_.PropertyChanged("PictureHot");
  host_.PropertyChanged("PictureDown");
}

// slot is a member pointer to PictureHot or PictureDown. While no normal picture is set, the
// picture goes to PictureNormal instead and slot is untouched: SetPictureHot(p) on a button
// without pictures sets PictureNormal to p, leaves PictureHot empty and does not repaint.
void KovaButton::SetStatePicture(Picture ButtonRecord::*slot, std::string_view name, const Picture& picture) {
  if (!record_.PictureNormal.IsSet()) {
    // The first picture given always becomes the normal one.
    record_.PictureNormal = picture;
    host_.PropertyChanged("PictureNormal");
    return;
  }
  record_.*slot = picture;
  host_.PropertyChanged(name);
  Repaint();
}

const Picture& KovaButton::PictureHot() const { return record_.PictureHot; }
void KovaButton::SetPictureHot(const Picture& picture) {
  SetStatePicture(&ButtonRecord::PictureHot, "PictureHot", picture);
}

const Picture& KovaButton::PictureDown() const { return record_.PictureDown; }
void KovaButton::SetPictureDown(const Picture& picture) {
  SetStatePicture(&ButtonRecord::PictureDown, "PictureDown", picture);
}

std::int32_t KovaButton::PictureAlign() const { return record_.PictureAlign; }
void KovaButton::SetPictureAlign(std::int32_t align) {
  record_.PictureAlign = align;
  // Alignment repaints only when a normal picture is set; the value and its notice are kept either
  // way.
  if (record_.PictureNormal.IsSet()) Repaint();
  host_.PropertyChanged("PictureAlign");
}

bool KovaButton::UseMaskColor() const { return record_.UseMaskColor; }
void KovaButton::SetUseMaskColor(bool on) {
  record_.UseMaskColor = on;
  // As with PictureAlign, the repaint waits for a normal picture.
  if (record_.PictureNormal.IsSet()) Repaint();
  host_.PropertyChanged("UseMaskColor");
}

// --- focus rectangle: the next redraw shows it --------------------------------------------

bool KovaButton::ShowFocusRect() const { return record_.ShowFocusRect; }
void KovaButton::SetShowFocusRect(bool on) {
  // No repaint here, unlike the setters around it.
  record_.ShowFocusRect = on;
  host_.PropertyChanged("ShowFocusRect");
}

// --- properties whose setters only store, repaint and notify -------------------------------

template <typename T>
void KovaButton::SetAndRepaint(T ButtonRecord::*field, std::string_view name, T value) {
  // field is a member pointer into record_; value is taken by value and moved in, so a string
  // argument passed as a temporary is moved along rather than copied again.
  record_.*field = std::move(value);
  Repaint();
  // Every property below is stored, repainted and then reported under name, the string the host
  // receives.
  host_.PropertyChanged(name);
}

std::int32_t KovaButton::CaptionAlign() const { return record_.CaptionAlign; }
void KovaButton::SetCaptionAlign(std::int32_t v) { SetAndRepaint(&ButtonRecord::CaptionAlign, "CaptionAlign", v); }
std::int32_t KovaButton::DropDownSymbol() const { return record_.DropDownSymbol; }
void KovaButton::SetDropDownSymbol(std::int32_t v) {
  SetAndRepaint(&ButtonRecord::DropDownSymbol, "DropDownSymbol", v);
}
bool KovaButton::DropDownSeparator() const { return record_.DropDownSeparator; }
void KovaButton::SetDropDownSeparator(bool v) {
  SetAndRepaint(&ButtonRecord::DropDownSeparator, "DropDownSeparator", v);
}
std::int32_t KovaButton::DisabledPictureMode() const { return record_.DisabledPictureMode; }
void KovaButton::SetDisabledPictureMode(std::int32_t v) {
  SetAndRepaint(&ButtonRecord::DisabledPictureMode, "DisabledPictureMode", v);
}
Color KovaButton::ForeColorHover() const { return record_.ForeColorHover; }
void KovaButton::SetForeColorHover(Color v) { SetAndRepaint(&ButtonRecord::ForeColorHover, "ForeColorHover", v); }
Color KovaButton::MaskColor() const { return record_.MaskColor; }
void KovaButton::SetMaskColor(Color v) { SetAndRepaint(&ButtonRecord::MaskColor, "MaskColor", v); }
bool KovaButton::PictureShadow() const { return record_.PictureShadow; }
void KovaButton::SetPictureShadow(bool v) { SetAndRepaint(&ButtonRecord::PictureShadow, "PictureShadow", v); }
std::int32_t KovaButton::PictureEffectOnOver() const { return record_.PictureEffectOnOver; }
void KovaButton::SetPictureEffectOnOver(std::int32_t v) {
  SetAndRepaint(&ButtonRecord::PictureEffectOnOver, "PictureEffectOnOver", v);
}
std::int32_t KovaButton::PictureEffectOnDown() const { return record_.PictureEffectOnDown; }
void KovaButton::SetPictureEffectOnDown(std::int32_t v) {
  SetAndRepaint(&ButtonRecord::PictureEffectOnDown, "PictureEffectOnDown", v);
}
bool KovaButton::PicturePushOnHover() const { return record_.PicturePushOnHover; }
void KovaButton::SetPicturePushOnHover(bool v) {
  SetAndRepaint(&ButtonRecord::PicturePushOnHover, "PicturePushOnHover", v);
}
std::uint8_t KovaButton::PictureOpacity() const { return record_.PictureOpacity; }
void KovaButton::SetPictureOpacity(std::uint8_t v) {
  SetAndRepaint(&ButtonRecord::PictureOpacity, "PictureOpacity", v);
}
std::uint8_t KovaButton::PictureOpacityOnOver() const { return record_.PictureOpacityOnOver; }
void KovaButton::SetPictureOpacityOnOver(std::uint8_t v) {
  SetAndRepaint(&ButtonRecord::PictureOpacityOnOver, "PictureOpacityOnOver", v);
}
bool KovaButton::RightToLeft() const { return record_.RightToLeft; }
void KovaButton::SetRightToLeft(bool v) { SetAndRepaint(&ButtonRecord::RightToLeft, "RightToLeft", v); }
std::int32_t KovaButton::CaptionEffects() const { return record_.CaptionEffects; }
void KovaButton::SetCaptionEffects(std::int32_t v) {
  SetAndRepaint(&ButtonRecord::CaptionEffects, "CaptionEffects", v);
}
const std::string& KovaButton::TooltipTitle() const { return record_.TooltipTitle; }
// Tooltip fields take effect when ShowTooltip next builds the tooltip window from them; OnHide
// also hands ToolTip to the host as its own tooltip text.
void KovaButton::SetTooltipTitle(std::string v) {
  SetAndRepaint(&ButtonRecord::TooltipTitle, "TooltipTitle", std::move(v));
}
const std::string& KovaButton::ToolTip() const { return record_.ToolTip; }
void KovaButton::SetToolTip(std::string v) { SetAndRepaint(&ButtonRecord::ToolTip, "ToolTip", std::move(v)); }
Color KovaButton::TooltipBackColor() const { return record_.TooltipBackColor; }
// 0 keeps the desktop's tooltip color: ShowTooltip resolves a color only when this is not 0, and
// keeps the desktop's when it cannot be resolved.
void KovaButton::SetTooltipBackColor(Color v) { SetAndRepaint(&ButtonRecord::TooltipBackColor, "TooltipBackColor", v); }
std::int32_t KovaButton::ToolTipIcon() const { return record_.ToolTipIcon; }
// ShowTooltip shows no icon for a value outside 0-3, and uses the icon only when it builds a title
// line.
void KovaButton::SetToolTipIcon(std::int32_t v) { SetAndRepaint(&ButtonRecord::ToolTipIcon, "ToolTipIcon", v); }
std::int32_t KovaButton::ToolTipType() const { return record_.ToolTipType; }
// Only TooltipBalloon gives a balloon; every other value gives a rectangular tip.
void KovaButton::SetToolTipType(std::int32_t v) { SetAndRepaint(&ButtonRecord::ToolTipType, "ToolTipType", v); }

}  // namespace styled_button
