// The host services of a KovaButtonWindow, answered from the surface, its parent
// window and the desktop.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/message_box_icon.h"
#include "styled_button/control/control_host.h"

namespace styled_button {

class KovaButtonWindow;

// What the host asks of its window beyond the window's public face: the window
// shows its face and runs its menus and boxes itself, so that its tests' seams
// catch them.
class Win32Surface {
 public:
  // The control repainted: the new window shape, then the face at once where it may be drawn now.
  virtual void ShowPaintedFace() = 0;
  virtual void SetAccessKey(std::string_view key) = 0;
  virtual void KeepHostToolTipText(std::string_view text) = 0;
  virtual bool PointerOverSelf() const = 0;
  virtual void RunMenu(HMENU menu, POINT screen_position, UINT flags) = 0;
  virtual void RunMessageBox(const std::string& text, const std::string& title, platform::MessageBoxIcon icon) = 0;

 protected:
  ~Win32Surface() = default;
};

class Win32ControlHost final : public ControlHost {
 public:
  Win32ControlHost(KovaButtonWindow& window, Win32Surface& surface) : window_(window), surface_(surface) {}
  ~Win32ControlHost() override;
  Win32ControlHost(const Win32ControlHost&) = delete;
  Win32ControlHost& operator=(const Win32ControlHost&) = delete;

  WindowHandle SurfaceHandle() const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  int WidthTwips() const override;
  int HeightTwips() const override;
  void SetSizeTwips(int width, int height) override;
  void SetSurfaceEnabled(bool enabled) override;
  bool SurfaceEnabled() const override;
  // The face paints its caption in the control's own color; a child window
  // has no text color of its own for the system to use.
  void SetSurfaceForeColor(Color) override {}
  void SetSurfaceFont(const FontSpec& font) override;
  std::int16_t SurfacePointer() const override { return pointer_; }
  void SetSurfacePointer(std::int16_t code) override;
  Picture SurfaceMouseIcon() const override { return mouse_icon_; }
  bool SetSurfaceMouseIcon(const Picture& icon) override;
  void SetAccessKeys(std::string_view keys) override;
  void Refresh() override;
  void FacePainted() override;
  void SetHostToolTipText(std::string_view text) override;

  std::string AmbientDisplayName() const override;
  FontSpec AmbientFont() const override;
  bool AmbientUserMode() const override;
  bool AmbientDisplayAsDefault() const override;

  void PropertyChanged(std::string_view name) override;

  WindowHandle ParentHandle() const override;
  std::optional<bool> ParentIsMdiChild() const override;
  std::vector<KovaButton*> ParentControls() const override;
  WindowHandle ContainerHandle() const override;

  void ShowPopupMenu(const HostObject& menu, int x, int y, int flags, const HostObject& default_item) override;
  void ShowMessageBox(std::string_view text, std::string_view title, platform::MessageBoxIcon icon) override;
  void OpenUrl(std::string_view address) override;

  bool PointerOverSurface() const override;
  void SetCapture() override;
  void ReleaseCapture() override;
  bool SurfaceHasCapture() const override;
  CursorHandle LoadHandCursor() override;
  void SetCursor(CursorHandle cursor) override;
  void SendTabKey(bool shift) override;
  void ProcessWaitingMessages() override;

  bool OffersPointerLeaveNotice() const override { return true; }
  void TrackPointerLeave(WindowHandle window) override;

  WindowHandle CreateTooltipWindow(const TooltipSpec& wanted) override;
  void DestroyTooltipWindow(WindowHandle tooltip) override;

  // For the surface's WM_SETCURSOR: the cursor the pointer code (or the hand) asks for.
  HCURSOR CurrentCursor() const;
  HFONT SurfaceFont() const { return font_; }

 private:
  KovaButtonWindow& window_;
  Win32Surface& surface_;
  std::int16_t pointer_ = 0;
  Picture mouse_icon_;
  HCURSOR icon_cursor_ = nullptr;
  HCURSOR hand_cursor_ = nullptr;
  bool hand_shown_ = false;
  HFONT font_ = nullptr;
};

// The window the control counts as its parent: its top-level window, or the MDI
// child frame that holds it.
HWND ParentWindowOf(HWND surface);

}  // namespace styled_button
