#include "styled_button/win32/kova_button_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cwctype>

#include "styled_button/win32/button_accessible.h"
#include "styled_button/control/host_codes.h"
#include "styled_button/win32/face_bitmap.h"
#include "platform/utf16_text.h"
#include "styled_button/win32/win32_control_host.h"
#include "styled_button/win32/win32_system_colors.h"
#include "styled_button/win32/window_hooks.h"

namespace styled_button {

namespace {

ATOM RegisterSurfaceClass(WNDPROC procedure) {
  static const ATOM atom = [procedure] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Double clicks arrive as such; no class cursor, so WM_SETCURSOR alone picks it.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = KovaButtonWindow::kClassName;
    return RegisterClassExW(&wc);
  }();
  return atom;
}

bool KeyHeld(int virtual_key) { return GetKeyState(virtual_key) < 0; }

// The handlers' Shift argument, as the keys are held now.
std::int16_t ShiftNow() { return ShiftArgument(KeyHeld(VK_SHIFT), KeyHeld(VK_CONTROL), KeyHeld(VK_MENU)); }

bool AnyMouseButton(WPARAM wparam) { return (wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0; }

struct KeySearch {
  wchar_t key = 0;        // an access key, or 0
  bool default_ = false;  // the default button
  bool cancel = false;    // the cancel button
  KovaButtonWindow* found = nullptr;
};

BOOL CALLBACK FindKeyOwner(HWND child, LPARAM search_in) {
  auto& search = *reinterpret_cast<KeySearch*>(search_in);
  KovaButtonWindow* button = KovaButtonWindow::FromHandle(child);
  if (button == nullptr || !IsWindowVisible(child) || !IsWindowEnabled(child)) return TRUE;
  const bool match = (search.key != 0 && button->accessKey() == search.key) ||
                     (search.default_ && button->isDefault()) || (search.cancel && button->isCancel());
  if (!match) return TRUE;
  search.found = button;
  return FALSE;
}

KovaButtonWindow* KeyOwner(HWND any_window, KeySearch search) {
  HWND root = GetAncestor(any_window, GA_ROOT);
  if (root == nullptr) return nullptr;
  EnumChildWindows(root, FindKeyOwner, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Whether the focused window takes this key itself (a focused button, a multi-line edit).
bool FocusWantsKey(const MSG& message) {
  HWND focus = GetFocus();
  if (focus == nullptr) return false;
  MSG copy = message;
  const LRESULT code = SendMessageW(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&copy));
  return (code & (DLGC_WANTMESSAGE | DLGC_WANTALLKEYS)) != 0;
}

}  // namespace

// --- creation and end ---------------------------------------------------------------------------

KovaButtonWindow::KovaButtonWindow(HWND parent, std::string_view name, int id, const RECT& place)
    : name_(name),
      colors_(DesktopSystemColors()),
      host_(std::make_unique<Win32ControlHost>(*this, static_cast<Win32Surface&>(*this))) {
  RegisterSurfaceClass(WindowProc);
  const std::wstring title = platform::Widen(name);
  hwnd_ = CreateWindowExW(0, kClassName, title.c_str(), WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS, place.left, place.top,
                          place.right - place.left, place.bottom - place.top, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
  theme_.SetWindow(hwnd_);
  button_ = std::make_unique<KovaButton>(*host_, PaintEngines{&text_, &theme_, &colors_});
  KovaButtonEvents& events = button_->events;
  events.Click = [this] {
    if (onClicked) onClicked();
  };
  events.DblClick = [this] {
    if (onDblClicked) onDblClicked();
  };
  events.MouseEnter = [this] {
    if (onMouseEntered) onMouseEntered();
  };
  events.MouseLeave = [this] {
    if (onMouseLeft) onMouseLeft();
  };
}

KovaButtonWindow::~KovaButtonWindow() {
  destroying_ = true;
  button_->Terminate();
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

KovaButtonWindow* KovaButtonWindow::FromHandle(HWND window) {
  if (window == nullptr) return nullptr;
  const ATOM atom = RegisterSurfaceClass(WindowProc);
  if (static_cast<ATOM>(GetClassWord(window, GCW_ATOM)) != atom) return nullptr;
  return reinterpret_cast<KovaButtonWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

UINT KovaButtonWindow::MoveFocusMessage() {
  static const UINT message = RegisterWindowMessageW(L"OstrelKovaButtonMoveFocus");
  return message;
}

KovaButtonWindow* CreateKovaButtonWindow(const PropertyBag& bag, HWND parent, std::string_view name, int id,
                                         const RECT& place) {
  auto* window = new KovaButtonWindow(parent, name, id, place);
  window->WatchParentWindow();
  window->control().ReadProperties(bag);
  return window;
}

KovaButtonWindow* NewKovaButtonWindow(HWND parent, std::string_view name, int id) {
  auto* window = new KovaButtonWindow(parent, name, id);
  window->control().InitProperties();
  return window;
}

void KovaButtonWindow::WatchParentWindow() {
  HWND parent = ParentWindowOf(hwnd_);
  if (parent != nullptr && parent != hwnd_) FeedHooksFrom(parent);
}

// --- seams -----------------------------------------------------------------------------------------------

void KovaButtonWindow::setMessageBoxSeam(MessageBoxSeam seam) { message_box_seam_ = std::move(seam); }
void KovaButtonWindow::setMenuSeam(MenuSeam seam) { menu_seam_ = std::move(seam); }

void KovaButtonWindow::RunMenu(HMENU menu, POINT screen_position, UINT flags) {
  last_menu_position_ = screen_position;
  last_menu_flags_ = flags;
  // Where the pointer is once the menu closes is the pointer's own place, not
  // that of the press that opened the menu.
  has_event_position_ = false;
  if (menu_seam_) {
    menu_seam_(menu, screen_position, flags);
    return;
  }
  // The chosen item's WM_COMMAND goes to the window that holds the button.
  TrackPopupMenu(menu, flags | TPM_LEFTBUTTON, screen_position.x, screen_position.y, 0, ParentWindowOf(hwnd_), nullptr);
}

void KovaButtonWindow::RunMessageBox(const std::string& text, const std::string& title, platform::MessageBoxIcon icon) {
  if (message_box_seam_) {
    message_box_seam_(text, title, icon);
    return;
  }
  // The icon codes 16, 48 and 64 are MessageBoxW's own.
  MessageBoxW(GetAncestor(hwnd_, GA_ROOT), platform::Widen(text).c_str(), platform::Widen(title).c_str(),
              MB_OK | static_cast<UINT>(icon));
}

// --- what the window sets ------------------------------------------------------------------------------

void KovaButtonWindow::setGeometry(int x, int y, int width, int height) {
  SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void KovaButtonWindow::show(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

void KovaButtonWindow::setDefault(bool on) {
  if (roles_.isDefault == on) return;
  roles_.isDefault = on;
  button_->OnAmbientChanged("DisplayAsDefault");
}

void KovaButtonWindow::setPopupMenu(HMENU menu, int align, int flags, UINT default_item) {
  const HostObject attached =
      menu != nullptr ? HostObject{HostObjectKind::Menu, reinterpret_cast<std::uintptr_t>(menu)} : HostObject{};
  const HostObject item = default_item != 0 ? HostObject{HostObjectKind::MenuItem, default_item} : HostObject{};
  button_->SetPopupMenu(attached, align, flags, item);
}

HWND KovaButtonWindow::tooltipWindow() const {
  auto* tooltip = reinterpret_cast<HWND>(button_->Record().TooltipWindow);
  return IsWindow(tooltip) ? tooltip : nullptr;
}

// --- access keys ------------------------------------------------------------------------------------------

void KovaButtonWindow::SetAccessKey(std::string_view key) {
  const std::wstring wide = platform::Widen(key);
  access_key_ = wide.empty() ? 0 : static_cast<wchar_t>(std::towlower(static_cast<wint_t>(wide[0])));
  // The window's text is the caption, as a push button's is: screen readers and
  // the dialog manager's mnemonics read it there.
  if (button_) SetWindowTextW(hwnd_, platform::Widen(button_->Caption()).c_str());
}

bool KovaButtonWindow::TranslateAccessKey(const MSG& message) {
  KovaButtonWindow* owner = nullptr;
  std::int16_t ascii = 0;
  if (message.message == WM_SYSCHAR) {
    KeySearch search;
    search.key = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(message.wParam)));
    owner = KeyOwner(message.hwnd, search);
    if (owner != nullptr) ascii = static_cast<std::int16_t>(owner->access_key_);
  } else if (message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) {
    if (FocusWantsKey(message)) return false;
    KeySearch search;
    search.default_ = message.wParam == VK_RETURN;
    search.cancel = message.wParam == VK_ESCAPE;
    owner = KeyOwner(message.hwnd, search);
    ascii = message.wParam == VK_RETURN ? 13 : 27;
  }
  if (owner == nullptr) return false;
  owner->control().OnAccessKey(ascii);
  return true;
}

UINT KovaButtonWindow::DialogCode(const MSG* message) const {
  // A button to the dialog manager, so that its Alt+key mnemonic arrives as BM_CLICK.
  UINT code = DLGC_BUTTON | DLGC_WANTARROWS | DLGC_WANTCHARS;
  // Enter on the focused button is its own key, not the window's default button's.
  // Escape is the window's cancel key, unless it ends a press made with Space.
  const bool own_escape = message != nullptr && message->wParam == VK_ESCAPE && button_->Record().SpaceHeld;
  if (message != nullptr && message->message == WM_KEYDOWN && (message->wParam == VK_RETURN || own_escape)) {
    code |= DLGC_WANTMESSAGE;
  }
  return code;
}

void KovaButtonWindow::MoveFocus(bool backwards) const {
  HWND from = GetFocus() != nullptr ? GetFocus() : hwnd_;
  HWND root = GetAncestor(from, GA_ROOT);
  HWND next = GetNextDlgTabItem(root, from, backwards ? TRUE : FALSE);
  if (next != nullptr) SetFocus(next);
}

// --- showing the face ----------------------------------------------------------------------------------------

void KovaButtonWindow::ShowFace(HDC dc) const {
  const RasterSurface& surface = button_->Surface();
  const int width = surface.PixelWidth();
  const int height = surface.PixelHeight();
  if (width <= 0 || height <= 0) return;
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height),
                    surface.Bits(), &info, DIB_RGB_COLORS);
}

void KovaButtonWindow::ShowPaintedFace() {
  UpdateWindowShape();
  if (painting_ || !IsWindowVisible(hwnd_)) return;
  // Shown at once, as the control draws straight onto its window.
  HDC dc = GetDC(hwnd_);
  if (dc == nullptr) return;
  ShowFace(dc);
  ReleaseDC(hwnd_, dc);
}

void KovaButtonWindow::UpdateWindowShape() {
  const RasterSurface& surface = button_->Surface();
  if (surface.RegionGeneration() == shape_generation_) return;
  shape_generation_ = surface.RegionGeneration();
  // The painters apply their shape at every redraw; the window hears of it only when it changed.
  const std::optional<WindowRegion>& region = surface.AppliedWindowRegion();
  if (region == shape_) return;
  shape_ = region;
  SetWindowRgn(hwnd_, region ? RegionOf(*region) : nullptr, painting_ ? FALSE : TRUE);
}

void KovaButtonWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  painting_ = true;
  button_->OnPaint();
  painting_ = false;
  if (dc != nullptr) ShowFace(dc);
  EndPaint(hwnd_, &paint);
}

// --- messages -------------------------------------------------------------------------------------------------

LRESULT CALLBACK KovaButtonWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<KovaButtonWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || !self->button_) {
    if (self != nullptr && message == WM_NCDESTROY) self->hwnd_ = nullptr;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  // A handler of the control's events may destroy the window (a dialog closed by
  // its OK button): the object then goes once the outermost message is handled,
  // not under the control's feet.
  ++self->handling_;
  // Pointer leave, color and theme changes reach the control's hooks from here.
  const LRESULT result = DeliverThroughHooks(window, message, wparam, lparam,
                                             [self](UINT m, WPARAM w, LPARAM l) { return self->Handle(m, w, l); });
  if (--self->handling_ == 0 && self->delete_pending_) delete self;
  return result;
}

LRESULT KovaButtonWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (HandleMouse(message, wparam, lparam) || HandleKey(message, wparam)) return 0;
  if (message == MoveFocusMessage()) {
    MoveFocus(wparam != 0);
    return 0;
  }
  if (message == AccessibleActionMessage()) {
    button_->DoDefaultAction();
    return 0;
  }
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_PRINTCLIENT: ShowFace(reinterpret_cast<HDC>(wparam)); return 0;
    case WM_ERASEBKGND: return 1;  // the face covers every pixel
    case WM_SIZE: button_->OnResize(); return 0;
    case WM_SHOWWINDOW:
      if (wparam != 0) {
        WatchParentWindow();
        button_->OnShow();
      } else {
        button_->OnHide();
      }
      break;
    case WM_SETFOCUS: button_->OnGotFocus(); return 0;
    case WM_KILLFOCUS: button_->OnLostFocus(); return 0;
    case WM_GETDLGCODE: return DialogCode(reinterpret_cast<const MSG*>(lparam));
    case WM_GETOBJECT: {
      LRESULT answer = 0;
      if (AnswerAccessibleObject(hwnd_, wparam, lparam, answer)) return answer;
      break;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(host_->SurfaceFont());
    case WM_SETCURSOR:
      if (LOWORD(lparam) != HTCLIENT) break;
      SetCursor(host_->CurrentCursor());
      return TRUE;
    case BM_CLICK:
      // The dialog manager found the caption's mnemonic; the control's own reading
      // of the caption decides whether it has an access key at all.
      if (access_key_ != 0) button_->OnAccessKey(static_cast<std::int16_t>(access_key_));
      return 0;
    case WM_SYSCHAR: {
      // Alt+key while the button has the focus, where the window's loop left it.
      const MSG typed{hwnd_, message, wparam, lparam, 0, {}};
      if (TranslateAccessKey(typed)) return 0;
      break;
    }
    case WM_THEMECHANGED:
      // Let go of the old theme before the hooks hear of the change and repaint.
      theme_.Forget();
      break;
    case WM_SYSCOLORCHANGE:
      // Read again before the hooks hear of the change.
      colors_ = DesktopSystemColors();
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      // A tooltip is owned by the top-level window, so it would outlive the button.
      if (HWND tooltip = tooltipWindow()) DestroyWindow(tooltip);
      button_->Record().TooltipWindow = 0;
      return 0;
    case WM_NCDESTROY:
      hwnd_ = nullptr;
      delete_pending_ = !destroying_;
      return 0;
    default: break;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

void KovaButtonWindow::ForwardMouse(void (KovaButton::*handler)(std::int16_t, std::int16_t, float, float),
                                    std::int16_t button, WPARAM wparam, LPARAM lparam) {
  event_position_ = POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  has_event_position_ = true;
  const std::int16_t shift = ShiftArgument((wparam & MK_SHIFT) != 0, (wparam & MK_CONTROL) != 0, KeyHeld(VK_MENU));
  (button_.get()->*handler)(button, shift, static_cast<float>(event_position_.x),
                            static_cast<float>(event_position_.y));
  has_event_position_ = false;
}

bool KovaButtonWindow::HandleMouse(UINT message, WPARAM wparam, LPARAM lparam) {
  const auto press = [&](std::int16_t button) {
    if (GetFocus() != hwnd_) SetFocus(hwnd_);
    // Moves and the release reach the surface until the last button is up.
    if (GetCapture() != hwnd_) {
      SetCapture(hwnd_);
      implicit_capture_ = true;
    }
    ForwardMouse(&KovaButton::OnMouseDown, button, wparam, lparam);
  };
  const auto release = [&](std::int16_t button) {
    ForwardMouse(&KovaButton::OnMouseUp, button, wparam, lparam);
    if (implicit_capture_ && !AnyMouseButton(wparam)) {
      implicit_capture_ = false;
      if (GetCapture() == hwnd_) ReleaseCapture();
    }
  };
  switch (message) {
    case WM_LBUTTONDOWN: press(kLeftButton); return true;
    case WM_RBUTTONDOWN: press(kRightButton); return true;
    case WM_MBUTTONDOWN: press(kMiddleButton); return true;
    case WM_LBUTTONUP: release(kLeftButton); return true;
    case WM_RBUTTONUP: release(kRightButton); return true;
    case WM_MBUTTONUP: release(kMiddleButton); return true;
    case WM_MOUSEMOVE: {
      const std::int16_t held =
          ButtonArgument((wparam & MK_LBUTTON) != 0, (wparam & MK_RBUTTON) != 0, (wparam & MK_MBUTTON) != 0);
      ForwardMouse(&KovaButton::OnMouseMove, held, wparam, lparam);
      return true;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      event_position_ = POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      has_event_position_ = true;
      implicit_capture_ = true;
      button_->OnDblClick();
      has_event_position_ = false;
      return true;
    default: return false;
  }
}

bool KovaButtonWindow::HandleKey(UINT message, WPARAM wparam) {
  const auto key = static_cast<std::int16_t>(wparam & 0xFFFF);
  switch (message) {
    case WM_KEYDOWN: button_->OnKeyDown(key, ShiftNow()); return true;
    case WM_KEYUP: button_->OnKeyUp(key, ShiftNow()); return true;
    case WM_CHAR: button_->OnKeyPress(key); return true;
    case WM_SYSKEYDOWN:
      // The control hears Alt+key too; the system still gets its menu keys.
      button_->OnKeyDown(key, ShiftNow());
      return false;
    case WM_SYSKEYUP: button_->OnKeyUp(key, ShiftNow()); return false;
    default: return false;
  }
}

bool KovaButtonWindow::PointerOverSelf() const {
  const auto inside = [this](POINT p) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (!PtInRect(&client, p)) return false;
    const std::optional<WindowRegion>& region = button_->Surface().AppliedWindowRegion();
    return !region || region->Contains(p.x, p.y);
  };
  if (has_event_position_) return inside(event_position_);
  POINT cursor{};
  if (!GetCursorPos(&cursor)) return false;
  return WindowFromPoint(cursor) == hwnd_;
}

}  // namespace styled_button
