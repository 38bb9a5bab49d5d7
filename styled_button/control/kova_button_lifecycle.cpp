// The control's life: creation, new properties, size, ambient changes and
// termination, and the one redraw path everything ends in. Reading and saving
// stored properties sits with the stored-property table, in persistence/.
#include <algorithm>

#include "styled_button/control/kova_button.h"
#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/painters/window_shape.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/painters/style_defaults.h"
#include "styled_button/painters/style_table.h"
#include "styled_button/record/twips.h"

namespace styled_button {

namespace {

// Stands in when a host gives no text engine: captions take no room and draw nothing.
class NoTextEngine : public TextEngine {
 public:
  // An empty rectangle at the bounds' top-left corner gives a caption zero width and height during
  // layout.
  Rect Measure(std::string_view, const FontSpec&, const Rect& bounds, unsigned) override {
    return {bounds.left, bounds.top, bounds.left, bounds.top};
  }
  void Draw(RasterSurface&, std::string_view, const FontSpec&, const Rect&, unsigned, Color) override {}
  bool HasFace(std::string_view) override { return false; }
};

// The host's engine is used when given; otherwise one shared NoTextEngine, static for the whole
// program, so the returned reference stays valid.
TextEngine& TextEngineOr(TextEngine* text) {
  static NoTextEngine none;
  return text != nullptr ? *text : none;
}

}  // namespace

KovaButton::KovaButton(ControlHost& host, PaintEngines engines) : host_(host), engines_(engines) {
  // The effect tables are built with the record; every system we run on is Unicode.
  record_.IsUnicodeSystem = true;
  // Colors() is already usable here because engines_ is initialised before the body runs.
  surface_.SetBackgroundColor(ResolveColor(Colors(), SystemColor(platform::kColorButtonFace)));
}

// Terminate's terminated_ guard turns this into a no-op after an explicit Terminate.
KovaButton::~KovaButton() { Terminate(); }

const platform::SystemColors& KovaButton::Colors() const {
  static const platform::SystemColors fixed = platform::SystemColors::Fixed();
  // Without a host table, the table from platform::SystemColors::Fixed() is built once and shared.
  return engines_.colors != nullptr ? *engines_.colors : fixed;
}

// --- new control -----------------------------------------------------------------------

void KovaButton::InitProperties() {
  SetShowFocusRect(true);
  SetEnabled(true);
  // The style is set before ResetColorScheme reads record_.ButtonStyle. The face size is cached
  // before ApplyStyleDefaults fills record_ from the style.
  SetButtonStyle(StyleThemed);
  SetCaption(host_.AmbientDisplayName());
  // The ambient font is copied and its face replaced, then stored on both the surface and record_
  // so FontChanged sees the new font.
  FontSpec font = host_.AmbientFont();
  font.faceName = "Tahoma";
  host_.SetSurfaceFont(font);
  record_.Font = font;
  FontChanged();
  SetPictureOpacity(255);
  SetPictureOpacityOnOver(255);
  SetPictureAlign(PictureLeftOfCaption);
  SetCaptionAlign(CaptionCentre);
  SetUseMaskColor(true);
  SetMaskColor(0xE0E0E0);
  CacheFaceSize();
  ResetColorScheme();
  ApplyStyleDefaults();
  host_.Refresh();
}

void KovaButton::ResetColorScheme() {
  const int scheme = StyleRowOf(record_.ButtonStyle).startScheme;
  // When the style's row says kSchemeKept, the current ColorScheme stays; any other startScheme
  // overwrites it.
  if (scheme != kSchemeKept) record_.ColorScheme = scheme;
}

void KovaButton::ApplyStyleDefaults() { styled_button::ApplyStyleDefaults(record_, Colors()); }

// --- end -----------------------------------------------------------------------------------

void KovaButton::Terminate() {
  if (terminated_) return;
  // The flag is set before any teardown step, so a second call does nothing.
  terminated_ = true;
  record_.ShellLibrary = 0;
  UnsetPopupMenu();
  // Hooks are torn down only in user mode, the same condition under which SetUpHooks runs.
  if (host_.AmbientUserMode()) TearDownHooks();
}

// --- size, paint and ambient changes ---------------------------------------------------------

void KovaButton::OnResize() {
  const int width = ControlSideTwips(host_.WidthTwips());
  const int height = ControlSideTwips(host_.HeightTwips());
  // The host is asked to resize only when ControlSideTwips changed a side, which avoids a needless
  // resize round trip.
  if (width != host_.WidthTwips() || height != host_.HeightTwips()) host_.SetSizeTwips(width, height);
  ApplyWindowShape();
  Repaint();
}

void KovaButton::OnPaint() { Repaint(); }

void KovaButton::OnAmbientChanged(std::string_view name) {
  // DefaultButton is refreshed on every ambient change, but the face is redrawn only for these two
  // names.
  record_.DefaultButton = host_.AmbientDisplayAsDefault();
  if (name == "DisplayAsDefault" || name == "BackColor") Repaint();
}

// --- drawing ------------------------------------------------------------------------------------

void KovaButton::CacheFaceSize() {
  // W and H change only here; Repaint resizes the surface but does not refresh them.
  record_.W = RoundEven(host_.ScaleWidth());
  record_.H = RoundEven(host_.ScaleHeight());
  record_.FaceRect = {0, 0, record_.W, record_.H};
}

void KovaButton::SyncSurfaceSize() {
  const int width = RoundEven(host_.ScaleWidth());
  const int height = RoundEven(host_.ScaleHeight());
  // An unchanged size leaves the surface as it is; scale and device ratio are still updated each
  // call.
  if (width != surface_.Width() || height != surface_.Height()) surface_.Resize(width, height);
  surface_.SetDeviceScale(static_cast<float>(host_.DevicePixelRatio()));
  surface_.SetScaleSize(static_cast<float>(host_.ScaleWidth()), static_cast<float>(host_.ScaleHeight()));
}

void KovaButton::ApplyWindowShape() {
  CacheFaceSize();
  SyncSurfaceSize();
  // The shape is computed only after both the cached face size and the surface size are current.
  styled_button::ApplyWindowShape(record_, surface_);
}

void KovaButton::Repaint() {
  SyncSurfaceSize();
  // A fresh context is built on every repaint; the theme engine is passed through even when null.
  PaintContext ctx{record_, surface_, TextEngineOr(engines_.text), engines_.theme, Colors(), host_.AmbientUserMode()};
  RepaintFace(ctx);
  // The host is told only after RepaintFace has finished drawing.
  host_.FacePainted();
}

}  // namespace styled_button
