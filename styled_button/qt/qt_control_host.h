// The host services of a KovaButtonWidget, answered from the widget, its
// window and the application.
#pragma once

#include <QPoint>
#include <QString>

#include "platform/message_box_icon.h"
#include "platform/system_colors.h"
#include "styled_button/control/control_host.h"

class QMenu;
class QWidget;

namespace styled_button {

class KovaButtonWidget;

// What the host asks of its widget beyond the widget's public face: the widget
// runs its menus, boxes and tooltips itself, so that its tests' seams catch them.
class QtSurface {
 public:
  // The desktop colours that SetSurfaceForeColor resolves system-colour references against.
  virtual const platform::SystemColors& SurfaceColors() const = 0;
  // Called from FacePainted once the control has painted its raster.
  virtual void ShowFace() = 0;
  // Receives the control's access keys after they are converted from UTF-8.
  virtual void SetAccessKey(const QString& key) = 0;
  // Answers PointerOverSurface.
  virtual bool PointerOverSelf() const = 0;
  // For drop-down menus the position arrives in global coordinates, already shifted by the menu's
  // alignment flags.
  virtual void RunMenu(QMenu* menu, const QPoint& global_position) = 0;
  virtual void RunMessageBox(const QString& text, const QString& title, platform::MessageBoxIcon icon) = 0;
  // Returning null makes CreateTooltipWindow report handle 0.
  virtual QWidget* MakeTooltipWindow(const TooltipSpec& wanted) = 0;

 protected:
  // Protected and non-virtual, so no object is ever deleted through this interface; the widget
  // implements it privately.
  ~QtSurface() = default;
};

// Each request is forwarded to the widget or its QtSurface, and the host itself keeps only the
// pointer state below.
class QtControlHost final : public ControlHost {
 public:
  // Both references are held, not owned, so the widget and the surface must outlive the host.
  QtControlHost(KovaButtonWidget& widget, QtSurface& surface) : widget_(widget), surface_(surface) {}

  WindowHandle SurfaceHandle() const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  double DevicePixelRatio() const override;
  int WidthTwips() const override;
  int HeightTwips() const override;
  void SetSizeTwips(int width, int height) override;
  void SetSurfaceEnabled(bool enabled) override;
  bool SurfaceEnabled() const override;
  void SetSurfaceForeColor(Color color) override;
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

  // Leave notices are delivered through HookEventFilter once TrackPointerLeave has been called.
  bool OffersPointerLeaveNotice() const override { return true; }
  void TrackPointerLeave(WindowHandle window) override;

  WindowHandle CreateTooltipWindow(const TooltipSpec& wanted) override;
  void DestroyTooltipWindow(WindowHandle tooltip) override;

 private:
  void ApplyPointer();

  KovaButtonWidget& widget_;
  QtSurface& surface_;
  // The pointer code last set, 0 until then.
  std::int16_t pointer_ = 0;
  Picture mouse_icon_;
  // True while the hand cursor from SetCursor is showing; ApplyPointer clears it whenever it sets
  // another shape.
  bool hand_cursor_shown_ = false;
};

}  // namespace styled_button
