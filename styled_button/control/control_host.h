// What a KovaButton asks of the window runtime that hosts it. The control core
// talks to its host only through this interface: the Qt widget implements it in
// the programs, a recording fake implements it in the unit tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box_icon.h"
#include "styled_button/record/color.h"
#include "styled_button/record/font_spec.h"
#include "styled_button/record/picture.h"

namespace styled_button {

class KovaButton;

using WindowHandle = std::uintptr_t;  // 0 = no window
using CursorHandle = std::uintptr_t;  // 0 = no cursor

// Menus and menu items live in the host; the control only carries their ids.
enum class HostObjectKind { None, Menu, MenuItem, Other };
struct HostObject {
  HostObjectKind kind = HostObjectKind::None;
  std::uintptr_t id = 0;
};

// What the control's own tooltip window shows. Colors are resolved RGB values.
struct TooltipSpec {
  bool balloon = false;        // balloon with its stem, else rectangular
  bool right_to_left = false;  // laid out right to left
  bool drop_shadow = true;
  std::string title;                // UTF-8; empty = no title line
  int icon = 0;                     // 0 none, 1 information, 2 warning, 3 error
  std::string text;                 // UTF-8; line breaks kept
  int max_width = 240;              // pixels; longer lines wrap
  std::optional<Color> back_color;  // 0x00BBGGRR; nullopt = the desktop's tooltip color
};

// What the window holding a button has set on it: the ambient UserMode and
// DisplayAsDefault the control reads, and the cancel role its host answers Escape for.
struct WindowRoles {
  bool userMode = true;  // false while a form designer shows the control
  bool isDefault = false;
  bool isCancel = false;
};

class ControlHost {
 public:
  virtual ~ControlHost() = default;

  // --- the surface: the control's own child window --------------------------
  virtual WindowHandle SurfaceHandle() const = 0;
  // Scale width and height: the surface's client size in pixels.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Device pixels per client pixel of the screen the surface shows on: the face is
  // drawn at that resolution.
  virtual double DevicePixelRatio() const { return 1.0; }
  // The surface's outer size in twips (15 twips = 1 pixel); setting it resizes
  // the surface and the host then calls the control's OnResize.
  virtual int WidthTwips() const = 0;
  virtual int HeightTwips() const = 0;
  virtual void SetSizeTwips(int width, int height) = 0;
  virtual void SetSurfaceEnabled(bool enabled) = 0;
  virtual bool SurfaceEnabled() const = 0;
  virtual void SetSurfaceForeColor(Color color) = 0;
  virtual void SetSurfaceFont(const FontSpec& font) = 0;
  virtual std::int16_t SurfacePointer() const = 0;  // a MousePointer code: see PointerShapeOf
  virtual void SetSurfacePointer(std::int16_t code) = 0;
  virtual Picture SurfaceMouseIcon() const = 0;  // kind None: no icon
  // Returns false when the surface cannot take the icon.
  virtual bool SetSurfaceMouseIcon(const Picture& icon) = 0;
  // The characters whose Alt+key (or key, for a default button) reach the
  // control's OnAccessKey; empty clears them.
  virtual void SetAccessKeys(std::string_view keys) = 0;
  // The surface's refresh, as the control's rules ask for it.
  virtual void Refresh() = 0;
  // The control repainted its raster (and maybe its window region): show it.
  virtual void FacePainted() = 0;
  // The host's own tooltip text for the control.
  virtual void SetHostToolTipText(std::string_view text) = 0;

  // --- ambient properties; changes arrive as KovaButton::OnAmbientChanged ---
  virtual std::string AmbientDisplayName() const = 0;
  virtual FontSpec AmbientFont() const = 0;
  virtual bool AmbientUserMode() const = 0;
  virtual bool AmbientDisplayAsDefault() const = 0;

  // --- change notice: a property changed (the host marks the layout modified)
  virtual void PropertyChanged(std::string_view name) = 0;

  // --- parent window and container ------------------------------------------
  virtual WindowHandle ParentHandle() const = 0;
  // nullopt when the flag cannot be read.
  virtual std::optional<bool> ParentIsMdiChild() const = 0;
  // The KovaButtons on the parent window, in the host's order (this one included).
  virtual std::vector<KovaButton*> ParentControls() const = 0;
  virtual WindowHandle ContainerHandle() const = 0;

  // --- menus, boxes, the desktop --------------------------------------------
  // Modal: returns when the menu closes. flags: kMenuRightEdgeAtX and
  // kMenuBottomEdgeAtY (host_codes.h); (x, y) in surface pixels.
  virtual void ShowPopupMenu(const HostObject& menu, int x, int y, int flags, const HostObject& default_item) = 0;
  virtual void ShowMessageBox(std::string_view text, std::string_view title, platform::MessageBoxIcon icon) = 0;
  virtual void OpenUrl(std::string_view address) = 0;

  // --- input services (pointer, capture, cursor, keys) -----------------------
  // Whether the window under the pointer right now is the surface.
  virtual bool PointerOverSurface() const = 0;
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  virtual bool SurfaceHasCapture() const = 0;
  // The desktop's hand cursor; 0 when it cannot be loaded.
  virtual CursorHandle LoadHandCursor() = 0;
  virtual void SetCursor(CursorHandle cursor) = 0;
  // Sends Tab (or Shift+Tab) to the active window without waiting for it.
  virtual void SendTabKey(bool shift) = 0;
  // Handles the window messages already waiting, so the new look is painted.
  virtual void ProcessWaitingMessages() = 0;

  // --- hover tracking and message hooks -------------------------------------
  // Whether the host can report the pointer leaving the surface.
  virtual bool OffersPointerLeaveNotice() const = 0;
  // Ask for one kMessagePointerLeave to the window when the pointer next leaves it.
  // The host feeds the messages of message_hooks.h for the surface and the parent
  // window, after their own handling, through WindowProcedures::ForThisThread().
  virtual void TrackPointerLeave(WindowHandle window) = 0;

  // --- the control's own tooltip window --------------------------------------
  // Creates a tooltip window owned by the surface, which shows itself after the
  // desktop's hover delay over the surface and hides when the pointer leaves or
  // presses. Returns 0 when it cannot be created.
  virtual WindowHandle CreateTooltipWindow(const TooltipSpec& wanted) = 0;
  virtual void DestroyTooltipWindow(WindowHandle tooltip) = 0;
};

}  // namespace styled_button
