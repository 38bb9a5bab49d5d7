// The win32/ layer, the top beside qt/: the plain Win32 host of the control, its
// GDI text engine, uxtheme face, message hooks and the system's tooltip. It may
// include every layer below it and <windows.h>; no core layer includes it.
//
// The Win32 host of a KovaButton: a child window of its own class that is the
// control's surface. It shows the raster the control paints with
// SetDIBitsToDevice, applies the control's window region with SetWindowRgn,
// turns window messages into the control's handlers and offers every host
// service of ControlHost. The control's rules stay in the toolkit-free core.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system_colors.h"
#include "styled_button/control/control_host.h"
#include "styled_button/control/kova_button.h"
#include "styled_button/persistence/property_bag.h"
#include "styled_button/win32/win32_control_host.h"
#include "styled_button/win32/win32_text_engine.h"
#include "styled_button/win32/win32_theme_engine.h"

namespace styled_button {

class KovaButtonWindow final : private Win32Surface {
 public:
  // The surface's registered window class.
  static constexpr const wchar_t* kClassName = L"OstrelKovaButton";
  // Where a button is made when no place is given: a push button's size.
  static constexpr RECT kDefaultPlace = {0, 0, 97, 25};

  // Creates the surface as a child of `parent` at `place` (in its client area;
  // hidden until shown; moved later with SetWindowPos or setGeometry) and the
  // control (its Initialize); give it its properties next with InitProperties
  // or ReadProperties. `name` (UTF-8) is the ambient DisplayName, `id` the child
  // window id. The window owns this object: it is deleted when the surface is
  // destroyed (with its parent, or by DestroyWindow), as a Qt parent deletes
  // its children.
  KovaButtonWindow(HWND parent, std::string_view name, int id = 0, const RECT& place = kDefaultPlace);
  // The control's Terminate; destroys the surface if it still exists.
  ~KovaButtonWindow();
  KovaButtonWindow(const KovaButtonWindow&) = delete;
  KovaButtonWindow& operator=(const KovaButtonWindow&) = delete;

  // The object behind a surface, or null for any other window.
  static KovaButtonWindow* FromHandle(HWND window);

  HWND hwnd() const { return hwnd_; }
  KovaButton& control() { return *button_; }
  const KovaButton& control() const { return *button_; }
  const std::string& name() const { return name_; }

  // Places the surface in its parent's client pixels; the control then grows it
  // to its minimum size if needed.
  void setGeometry(int x, int y, int width, int height);
  void show(bool visible = true);

  // Ambient UserMode: true while the program runs (the default), false in a designer.
  void setUserMode(bool on) { roles_.userMode = on; }
  bool userMode() const { return roles_.userMode; }
  // Ambient DisplayAsDefault: the window's default button answers Enter too.
  void setDefault(bool on);
  bool isDefault() const { return roles_.isDefault; }
  // The window's cancel button answers Escape.
  void setCancel(bool on) { roles_.isCancel = on; }
  bool isCancel() const { return roles_.isCancel; }

  // Attaches a popup menu as the drop-down menu (align 0-7, flags 8/32, the
  // default item's command id or 0). Its WM_COMMAND goes to the parent window.
  void setPopupMenu(HMENU menu, int align = 0, int flags = 0, UINT default_item = 0);
  // Where the last drop-down menu was asked to open, in screen coordinates, and
  // with which TrackPopupMenu flags.
  POINT lastMenuPosition() const { return last_menu_position_; }
  UINT lastMenuFlags() const { return last_menu_flags_; }

  // The tooltip window the control made at its last hover, or null.
  HWND tooltipWindow() const;
  // The host's own tooltip text (shown by the host only while the surface is hidden).
  const std::string& hostToolTipText() const { return host_tooltip_text_; }
  // The character whose Alt+key reaches the control (lower case), 0 for none.
  wchar_t accessKey() const { return access_key_; }

  // The control's events and its change notice, as the window handles them.
  std::function<void()> onClicked;
  std::function<void()> onDblClicked;
  std::function<void()> onMouseEntered;
  std::function<void()> onMouseLeft;
  std::function<void(std::string_view name)> onPropertyChanged;

  // While set, About's (and any) message box goes here instead of MessageBoxW.
  // Text and title are UTF-8.
  using MessageBoxSeam =
      std::function<void(const std::string& text, const std::string& title, platform::MessageBoxIcon icon)>;
  static void setMessageBoxSeam(MessageBoxSeam seam);

  // While set, a drop-down menu is handed here instead of TrackPopupMenu.
  using MenuSeam = std::function<void(HMENU menu, POINT screen_position, UINT flags)>;
  static void setMenuSeam(MenuSeam seam);

  // For the window's message loop, before IsDialogMessage/TranslateMessage: Alt+key
  // (WM_SYSCHAR) for a button's access key, Enter for the default button and Escape
  // for the cancel button of the window the message is for. True when a button took it.
  // A loop that runs IsDialogMessage gets the Alt+key mnemonics from it as well: the
  // surface's text is the caption and it answers the dialog manager's BM_CLICK.
  static bool TranslateAccessKey(const MSG& message);

  // Posted to a surface to move the focus to the next (wParam 0) or previous
  // (wParam 1) tab stop of its window, as Tab and Shift+Tab do.
  static UINT MoveFocusMessage();

 private:
  friend KovaButtonWindow* CreateKovaButtonWindow(const PropertyBag& bag, HWND parent, std::string_view name, int id,
                                                  const RECT& place);

  // Win32Surface: what the host asks of the window.
  void ShowPaintedFace() override;
  void SetAccessKey(std::string_view key) override;
  void KeepHostToolTipText(std::string_view text) override { host_tooltip_text_ = std::string(text); }
  bool PointerOverSelf() const override;
  void RunMenu(HMENU menu, POINT screen_position, UINT flags) override;
  void RunMessageBox(const std::string& text, const std::string& title, platform::MessageBoxIcon icon) override;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  bool HandleMouse(UINT message, WPARAM wparam, LPARAM lparam);
  bool HandleKey(UINT message, WPARAM wparam);
  void ForwardMouse(void (KovaButton::*handler)(std::int16_t, std::int16_t, float, float), std::int16_t button,
                    WPARAM wparam, LPARAM lparam);
  void Paint();
  void ShowFace(HDC dc) const;
  void UpdateWindowShape();
  void WatchParentWindow();
  UINT DialogCode(const MSG* message) const;
  void MoveFocus(bool backwards) const;

  HWND hwnd_ = nullptr;
  std::string name_;
  platform::SystemColors colors_;
  Win32TextEngine text_;
  Win32ThemeEngine theme_;
  std::unique_ptr<Win32ControlHost> host_;
  std::unique_ptr<KovaButton> button_;
  WindowRoles roles_;
  // The tests' seams, one for every button.
  static inline MessageBoxSeam message_box_seam_;
  static inline MenuSeam menu_seam_;
  bool painting_ = false;
  bool destroying_ = false;
  int handling_ = 0;             // messages of this window being handled, nested
  bool delete_pending_ = false;  // the window is gone; the object goes when handling_ is 0
  unsigned shape_generation_ = 0;
  std::optional<WindowRegion> shape_;  // the region last given to SetWindowRgn
  wchar_t access_key_ = 0;
  std::string host_tooltip_text_;
  POINT last_menu_position_{};
  UINT last_menu_flags_ = 0;
  // While a mouse message is handled: its position, for "is the pointer over the surface".
  bool implicit_capture_ = false;  // taken at a press, given back at the release
  bool has_event_position_ = false;
  POINT event_position_{};
};

// A button made from a stored layout's property bag: created, given its name,
// placed under `parent` at `place`, then its ReadProperties (in run mode, hooks
// included). Made where the layout places it, its face is drawn at that size
// as the properties are read, not first at the default size and again as it
// is moved there.
KovaButtonWindow* CreateKovaButtonWindow(const PropertyBag& bag, HWND parent, std::string_view name, int id = 0,
                                         const RECT& place = KovaButtonWindow::kDefaultPlace);

// A new button as a designer places one: its InitProperties.
KovaButtonWindow* NewKovaButtonWindow(HWND parent, std::string_view name, int id = 0);

}  // namespace styled_button
