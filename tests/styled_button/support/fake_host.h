// A recording host for KovaButton tests: every service call that changes
// something is appended to `calls` as one short line, and every answer the
// control asks for is a public field the test sets beforehand.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "styled_button/control/control_host.h"

namespace styled_button_test {

using namespace styled_button;

// One ShowPopupMenu call as it was received, kept in popup_menus so a test can check the menu, the
// position, the flags and the default item.
struct PopupMenuCall {
  HostObject menu;
  int x = 0;
  int y = 0;
  int flags = 0;
  HostObject default_item;
};

// A ControlHost whose getters read public fields without logging. Only setters and actions append
// to calls, so a test's expected call list never contains queries.
class FakeHost : public ControlHost {
 public:
  FakeHost();

  // Lines of `calls` that start with `prefix`, in order.
  std::vector<std::string> CallsStartingWith(std::string_view prefix) const;
  // The names given to PropertyChanged, in order.
  std::vector<std::string> Notices() const { return CallsStartingWith("PropertyChanged "); }
  // Only calls is emptied. popup_menus and the tooltip lists keep their entries, so checks on
  // those still see calls made before the clear.
  void ClearCalls() { calls.clear(); }

  // --- recorded -----------------------------------------------------------------
  std::vector<std::string> calls;
  std::vector<PopupMenuCall> popup_menus;
  std::vector<TooltipSpec> tooltips_created;
  std::vector<WindowHandle> tooltips_destroyed;

  // --- state the control sets and reads back ---------------------------------------
  WindowHandle surface_handle = 0x1000;
  // Sizes are kept in twips at 15 per pixel, so the default 1455 x 375 twips reads back through
  // ScaleWidth and ScaleHeight as 97 x 25.
  int width_twips = 97 * 15;
  int height_twips = 25 * 15;
  bool surface_enabled = true;
  Color surface_fore_color = 0;
  FontSpec surface_font;
  std::int16_t surface_pointer = 0;
  Picture surface_mouse_icon;
  bool accept_mouse_icon = true;
  std::string access_keys;
  std::string host_tooltip_text;

  std::string ambient_display_name = "KovaButton1";
  FontSpec ambient_font{"MS Sans Serif", 8.25, 400, false, false, false, 0, 0};
  bool ambient_user_mode = true;
  bool ambient_display_as_default = false;

  WindowHandle parent_handle = 0x2000;
  // An optional, so a test can return no answer at all as well as true or false.
  std::optional<bool> parent_is_mdi_child = false;
  // Raw pointers handed back as they are by ParentControls, so the listed buttons must outlive the
  // calls that use them.
  std::vector<KovaButton*> parent_controls;
  WindowHandle container_handle = 0x2000;

  bool pointer_over_surface = false;
  bool has_capture = false;
  CursorHandle hand_cursor = 0x3000;  // 0 = loading fails
  CursorHandle cursor = 0;
  bool offers_pointer_leave = true;
  WindowHandle next_tooltip = 0x5000;  // 0 = creation fails
  // Run inside ShowPopupMenu, as the user's actions while the menu is open.
  std::function<void()> while_menu_open;

  // --- ControlHost -----------------------------------------------------------------
  WindowHandle SurfaceHandle() const override { return surface_handle; }
  // The division is in floating point, so a twip count that is not a multiple of 15 gives a
  // fractional size: 100 twips reads as about 6.67. WidthTwips returns the raw integer.
  double ScaleWidth() const override { return width_twips / 15.0; }
  double ScaleHeight() const override { return height_twips / 15.0; }
  int WidthTwips() const override { return width_twips; }
  int HeightTwips() const override { return height_twips; }
  void SetSizeTwips(int width, int height) override;
  void SetSurfaceEnabled(bool enabled) override;
  bool SurfaceEnabled() const override { return surface_enabled; }
  void SetSurfaceForeColor(Color color) override;
  void SetSurfaceFont(const FontSpec& font) override;
  std::int16_t SurfacePointer() const override { return surface_pointer; }
  void SetSurfacePointer(std::int16_t code) override;
  Picture SurfaceMouseIcon() const override { return surface_mouse_icon; }
  bool SetSurfaceMouseIcon(const Picture& icon) override;
  void SetAccessKeys(std::string_view keys) override;
  void Refresh() override { calls.push_back("Refresh"); }
  // Logged as a bare line, which lets Repaints count repaints with a prefix match.
  void FacePainted() override { calls.push_back("FacePainted"); }
  // How often the control repainted its face since the calls were last cleared.
  int Repaints() const { return static_cast<int>(CallsStartingWith("FacePainted").size()); }
  void SetHostToolTipText(std::string_view text) override;

  std::string AmbientDisplayName() const override { return ambient_display_name; }
  FontSpec AmbientFont() const override { return ambient_font; }
  bool AmbientUserMode() const override { return ambient_user_mode; }
  bool AmbientDisplayAsDefault() const override { return ambient_display_as_default; }

  void PropertyChanged(std::string_view name) override;

  WindowHandle ParentHandle() const override { return parent_handle; }
  std::optional<bool> ParentIsMdiChild() const override { return parent_is_mdi_child; }
  std::vector<KovaButton*> ParentControls() const override { return parent_controls; }
  WindowHandle ContainerHandle() const override { return container_handle; }

  void ShowPopupMenu(const HostObject& menu, int x, int y, int flags, const HostObject& default_item) override;
  void ShowMessageBox(std::string_view text, std::string_view title, platform::MessageBoxIcon icon) override;
  void OpenUrl(std::string_view address) override;

  bool PointerOverSurface() const override { return pointer_over_surface; }
  void SetCapture() override;
  void ReleaseCapture() override;
  bool SurfaceHasCapture() const override { return has_capture; }
  CursorHandle LoadHandCursor() override;
  void SetCursor(CursorHandle c) override;
  void SendTabKey(bool shift) override;
  // Only logs the request; no messages are delivered, so a test sees only that the control asked.
  void ProcessWaitingMessages() override { calls.push_back("ProcessWaitingMessages"); }

  bool OffersPointerLeaveNotice() const override { return offers_pointer_leave; }
  void TrackPointerLeave(WindowHandle window) override;

  WindowHandle CreateTooltipWindow(const TooltipSpec& wanted) override;
  void DestroyTooltipWindow(WindowHandle tooltip) override;
};

}  // namespace styled_button_test
