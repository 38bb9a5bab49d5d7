// The control/ layer: the button's model and properties, the keyboard and mouse
// interaction, the drop-down menu and option groups, the message hooks, the tooltip
// requests and the ControlHost interface every host implements. It may include
// painters/ and every layer below it, never persistence/ or a host.
//
// KovaButton: the self-drawn push button shared by both programs. Its host (a
// Qt widget in the programs, a fake in tests) creates it, feeds it surface
// events and shows the raster it paints.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "styled_button/control/control_host.h"
#include "styled_button/control/message_hooks.h"
#include "styled_button/drawing/raster_surface.h"
#include "styled_button/record/button_record.h"

namespace styled_button {

class PropertyBag;
class TextEngine;
class ThemeEngine;

// The drawing engines the control paints with; the host supplies them.
struct PaintEngines {
  TextEngine* text = nullptr;
  ThemeEngine* theme = nullptr;
  const platform::SystemColors* colors = nullptr;  // null: the desktop's table
};

// The control's events. Arguments are passed by reference: a handler may
// change them, and the control reads them back afterwards.
struct KovaButtonEvents {
  using MouseHandler = std::function<void(std::int16_t& button, std::int16_t& shift, float& x, float& y)>;
  using KeyHandler = std::function<void(std::int16_t& key_code, std::int16_t& shift)>;
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void()> MouseEnter;
  std::function<void()> MouseLeave;
  MouseHandler MouseMove;  // declared for hosts; the control never raises it
  MouseHandler MouseUp;
  MouseHandler MouseDown;
  KeyHandler KeyDown;
  KeyHandler KeyUp;
  std::function<void(std::int16_t& key_ascii)> KeyPress;
};

class KovaButton {
 public:
  // Initialize: the object is created, before any property.
  KovaButton(ControlHost& host, PaintEngines engines);
  ~KovaButton();  // Terminate
  KovaButton(const KovaButton&) = delete;
  KovaButton& operator=(const KovaButton&) = delete;

  KovaButtonEvents events;

  // --- lifecycle -------------------------------------------------------------
  void InitProperties();                        // a new control, no stored values
  void ReadProperties(const PropertyBag& bag);  // a control loaded from a layout
  void WriteProperties(PropertyBag& bag) const;
  void Terminate();  // idempotent; the destructor calls it

  // --- published properties --------------------------------------------------
  Color BackColor() const;
  void SetBackColor(Color color);
  std::int32_t ButtonStyle() const;
  void SetButtonStyle(std::int32_t style);
  const std::string& Caption() const;  // UTF-8
  void SetCaption(std::string caption);
  std::int32_t CaptionAlign() const;
  void SetCaptionAlign(std::int32_t align);
  std::int32_t DropDownSymbol() const;
  void SetDropDownSymbol(std::int32_t symbol);
  bool DropDownSeparator() const;
  void SetDropDownSeparator(bool on);
  std::int32_t DisabledPictureMode() const;
  void SetDisabledPictureMode(std::int32_t mode);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  const FontSpec& Font() const;
  void SetFont(const FontSpec& font);
  // Changes attributes of the control's font object in place, then runs the
  // font-changed handling, as an edit through the font object would.
  void EditFont(const std::function<void(FontSpec&)>& change);
  Color ForeColor() const;
  void SetForeColor(Color color);
  Color ForeColorHover() const;
  void SetForeColorHover(Color color);
  bool HandPointer() const;
  void SetHandPointer(bool on);
  WindowHandle hWnd() const;
  Color MaskColor() const;
  void SetMaskColor(Color color);
  std::int32_t Mode() const;
  void SetMode(std::int32_t mode);
  Picture MouseIcon() const;  // the surface's icon
  void SetMouseIcon(const Picture& icon);
  std::int32_t MousePointer() const;
  void SetMousePointer(std::int32_t pointer);
  const Picture& PictureNormal() const;
  void SetPictureNormal(const Picture& picture);
  const Picture& PictureHot() const;
  void SetPictureHot(const Picture& picture);
  const Picture& PictureDown() const;
  void SetPictureDown(const Picture& picture);
  std::int32_t PictureAlign() const;
  void SetPictureAlign(std::int32_t align);
  bool PictureShadow() const;
  void SetPictureShadow(bool on);
  std::int32_t PictureEffectOnOver() const;
  void SetPictureEffectOnOver(std::int32_t effect);
  std::int32_t PictureEffectOnDown() const;
  void SetPictureEffectOnDown(std::int32_t effect);
  bool PicturePushOnHover() const;
  void SetPicturePushOnHover(bool on);
  std::uint8_t PictureOpacity() const;
  void SetPictureOpacity(std::uint8_t opacity);
  std::uint8_t PictureOpacityOnOver() const;
  void SetPictureOpacityOnOver(std::uint8_t opacity);
  bool RightToLeft() const;
  void SetRightToLeft(bool on);
  std::int32_t CaptionEffects() const;
  void SetCaptionEffects(std::int32_t effects);
  bool ShowFocusRect() const;
  void SetShowFocusRect(bool on);
  bool UseMaskColor() const;
  void SetUseMaskColor(bool on);
  bool Value() const;
  void SetValue(bool value);
  const std::string& TooltipTitle() const;
  void SetTooltipTitle(std::string title);
  const std::string& ToolTip() const;
  void SetToolTip(std::string text);
  Color TooltipBackColor() const;
  void SetTooltipBackColor(Color color);
  std::int32_t ToolTipIcon() const;
  void SetToolTipIcon(std::int32_t icon);
  std::int32_t ToolTipType() const;
  void SetToolTipType(std::int32_t type);
  std::int32_t ColorScheme() const;
  void SetColorScheme(std::int32_t scheme);

  // --- methods -----------------------------------------------------------------
  // Anything but a menu is ignored; default_item counts only when it is a menu item.
  void SetPopupMenu(const HostObject& menu, std::int32_t align, std::int32_t flags, const HostObject& default_item);
  void UnsetPopupMenu();
  void OpenWebsite(std::string_view address);
  void About();

  // --- surface events the host delivers ----------------------------------------
  void OnResize();
  void OnPaint();
  void OnAmbientChanged(std::string_view name);

  // --- for the host and the tests ------------------------------------------------
  ControlHost& Host() const { return host_; }
  ButtonRecord& Record() { return record_; }
  const ButtonRecord& Record() const { return record_; }
  RasterSurface& Surface() { return surface_; }
  const RasterSurface& Surface() const { return surface_; }
  // One full redraw of the face.
  void Repaint();

  // interaction handlers (button_interaction.cpp)
  // The host calls these on surface events; x and y are surface pixels.
  void OnMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
  void OnMouseMove(std::int16_t button, std::int16_t shift, float x, float y);
  void OnMouseUp(std::int16_t button, std::int16_t shift, float x, float y);
  void OnDblClick();  // in place of the second press of a double click
  void OnKeyDown(std::int16_t key_code, std::int16_t shift);
  void OnKeyUp(std::int16_t key_code, std::int16_t shift);
  void OnKeyPress(std::int16_t key_ascii);
  void OnAccessKey(std::int16_t key_ascii);
  void OnGotFocus();
  void OnLostFocus();
  void SyncOptionGroup();
  void ShowDropDownMenu();
  // An assistive tool pressed the button (accessible_facts.cpp): what a click does.
  void DoDefaultAction();

 private:
  void PressWithSpace();

 public:
  // message hooks and tooltip (button_hooks.cpp)
  // Last step of ReadProperties, in run mode only; errors end it silently.
  void SetUpHooks();
  // Last step of Terminate, in run mode only.
  void TearDownHooks();
  void OnShow();  // the surface was shown
  void OnHide();  // the surface was hidden
  void ShowTooltip();
  // Asks the host for one pointer-leave notice to `window`, when hover tracking has
  // a way to ask.
  void TrackPointerLeave(WindowHandle window);
  // The hooks call this for every listed message; published for them only.
  void Subclass_WndProc(bool before, bool& handled, std::intptr_t& result, HookedMessage& message);
  // The hook table; null until the hooks are set up.
  const MessageHooks* Hooks() const;

 private:
  void OnPointerLeave();
  struct HookClient;
  struct HookClientDeleter {
    void operator()(HookClient* client) const;
  };
  std::unique_ptr<HookClient, HookClientDeleter> hooks_;

 public:
 private:
  template <typename T>
  void SetAndRepaint(T ButtonRecord::*field, std::string_view name, T value);
  void SetStatePicture(Picture ButtonRecord::*slot, std::string_view name, const Picture& picture);
  void UpdateAccessKey();
  void FontChanged();
  void ResetColorScheme();
  void ApplyStyleDefaults();
  void ApplyWindowShape();
  void CacheFaceSize();
  void SyncSurfaceSize();
  void LoadHandCursorFor(bool& hand_pointer);
  const platform::SystemColors& Colors() const;

  ControlHost& host_;
  PaintEngines engines_;
  ButtonRecord record_;
  RasterSurface surface_;
  bool terminated_ = false;
};

}  // namespace styled_button
