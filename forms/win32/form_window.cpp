#include "forms/win32/form_window.h"

#include <cwchar>

#include "forms/layout_rules.h"
#include "forms/win32/control_windows.h"
#include "forms/win32/layout_resource.h"
#include "platform/utf16_text.h"
#include "styled_button/record/twips.h"
#include "styled_button/win32/window_hooks.h"

namespace forms {
namespace {

using styled_button::TwipsToPixels;

// The message that runs the work waiting for the first paint, and the timer
// that runs it where no paint comes.
constexpr UINT kFirstPaintDone = WM_APP + 1;
constexpr UINT_PTR kFirstPaintFallback = 1;

// The program icon every window with an icon shows: the .ico holds the
// pictures its layout names.
constexpr int kProgramIconId = 1;

DWORD StyleFor(const WindowLayout& layout) {
  DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
  if (layout.buttons.close) style |= WS_SYSMENU;
  if (layout.buttons.minimize) style |= WS_MINIMIZEBOX | WS_SYSMENU;
  if (layout.buttons.maximize) style |= WS_MAXIMIZEBOX | WS_SYSMENU;
  return style;
}

DWORD ExStyleFor(const WindowLayout& layout) {
  // Tab and access keys move between the controls, as in a dialog.
  DWORD ex_style = WS_EX_CONTROLPARENT;
  if (layout.border == BorderStyle::kFixedDialog) ex_style |= WS_EX_DLGMODALFRAME;
  if (layout.show_in_taskbar) ex_style |= WS_EX_APPWINDOW;
  return ex_style;
}

RECT WorkArea() {
  RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

ScreenRect ToScreenRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// A form with the program icon is of its own class, which holds the icon: the
// window system reads a class's icons as it makes each window, where icons set
// on the window afterwards (WM_SETICON) are read and converted again, once for
// each size (Wine's X11 driver makes the icon's pixmaps and property anew
// each time, in every start).
constexpr wchar_t kPlainClass[] = L"OstrelForm";
constexpr wchar_t kIconClass[] = L"OstrelFormWithIcon";

HICON ProgramIcon(int metric_x, int metric_y) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON,
                                       GetSystemMetrics(metric_x), GetSystemMetrics(metric_y), LR_DEFAULTCOLOR));
}

COLORREF ToColorRef(std::uint32_t color_ref) {
  const Rgb rgb = RgbFromColorRef(color_ref);
  return RGB(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

const wchar_t* FormWindow::RegisterWindowClass(const wchar_t* name, bool with_icon) {
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof(window_class);
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = &FormWindow::WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  if (with_icon) {
    window_class.hIcon = ProgramIcon(SM_CXICON, SM_CYICON);
    window_class.hIconSm = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
  }
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);
  return name;
}

const wchar_t* FormWindowClass(bool with_icon) {
  if (with_icon) {
    static const wchar_t* const name = FormWindow::RegisterWindowClass(kIconClass, true);
    return name;
  }
  static const wchar_t* const name = FormWindow::RegisterWindowClass(kPlainClass, false);
  return name;
}

bool IsFormWindow(HWND window) {
  wchar_t name[32] = {};
  if (!window || !GetClassNameW(window, name, 32)) return false;
  return std::wcscmp(name, kPlainClass) == 0 || std::wcscmp(name, kIconClass) == 0;
}

FormWindow::~FormWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  for (auto& [color, brush] : brushes_) DeleteObject(brush);
  for (HFONT font : fonts_) DeleteObject(font);
}

std::string FormWindow::Build(const WindowLayout& layout, HWND owner, const ButtonFactory& make_button) {
  if (std::string fault = CheckLayout(layout); !fault.empty()) return layout.name + ": " + fault;
  layout_ = layout;
  owner_ = owner;
  RECT frame = {0, 0, TwipsToPixels(layout_.client_width), TwipsToPixels(layout_.client_height)};
  AdjustWindowRectEx(&frame, StyleFor(layout_), FALSE, ExStyleFor(layout_));
  hwnd_ = CreateWindowExW(ExStyleFor(layout_), FormWindowClass(!layout_.icon.empty()),
                          platform::Widen(layout_.caption).c_str(), StyleFor(layout_), CW_USEDEFAULT, CW_USEDEFAULT,
                          frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, GetModuleHandleW(nullptr),
                          this);
  if (!hwnd_) return layout_.name + ": the window could not be created (error " + std::to_string(GetLastError()) + ")";
  if (std::string fault = CreateControls(make_button); !fault.empty()) {
    // Never shown: a window without one of its controls leaves its handlers nothing to act on.
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
    return layout_.name + ": " + fault;
  }
  Centre();
  return {};
}

std::string FormWindow::CreateControls(const ButtonFactory& make_button) {
  const HFONT window_font = layout_.font ? Font(*layout_.font) : nullptr;
  for (std::size_t i = 0; i < layout_.controls.size(); ++i) {
    const ControlLayout& control = layout_.controls[i];
    const int id = ControlIdOf(i);
    HWND child = control.kind == ControlKind::kKovaButton ? make_button(control, hwnd_, id)
                                                          : CreateControlWindow(control, hwnd_, id);
    if (!child)
      return "the control " + control.Key() + " could not be created (error " + std::to_string(GetLastError()) + ")";
    if (control.kind != ControlKind::kKovaButton) {
      const HFONT font = control.font ? Font(*control.font) : window_font;
      SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : MessageFont()), FALSE);
      if (control.auto_size) FitToText(child);
    }
    controls_[control.Key()] = child;
    control_layouts_[child] = &control;
  }
  if (HWND first = Control(layout_.focus)) last_focus_ = first;
  return {};
}

HWND FormWindow::Control(const std::string& key) const {
  auto it = controls_.find(key);
  return it == controls_.end() ? nullptr : it->second;
}

const ControlLayout* FormWindow::LayoutOf(const std::string& key) const {
  for (const ControlLayout& control : layout_.controls) {
    if (control.Key() == key) return &control;
  }
  return nullptr;
}

void FormWindow::OnClick(const std::string& key, std::function<void()> handler) {
  HWND control = Control(key);
  if (control) click_handlers_[GetDlgCtrlID(control)] = std::move(handler);
}

void FormWindow::Centre() {
  RECT frame;
  GetWindowRect(hwnd_, &frame);
  std::optional<ScreenRect> owner;
  if (RECT owner_frame; owner_ && GetWindowRect(owner_, &owner_frame)) owner = ToScreenRect(owner_frame);
  const std::optional<ScreenPoint> corner = StartUpCorner(layout_.start_up, frame.right - frame.left,
                                                          frame.bottom - frame.top, owner, ToScreenRect(WorkArea()));
  if (!corner) return;
  SetWindowPos(hwnd_, nullptr, corner->x, corner->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::Show() {
  if (!hwnd_) return;
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  SetForegroundWindow(hwnd_);
  if (last_focus_) SetFocus(last_focus_);
}

void FormWindow::RunAfterFirstPaint(std::function<void()> then, std::chrono::milliseconds fallback) {
  if (!hwnd_) return;
  after_first_paint_ = std::move(then);
  first_paint_seen_ = false;
  SetTimer(hwnd_, kFirstPaintFallback, static_cast<UINT>(fallback.count()), nullptr);
}

LRESULT FormWindow::PaintFirstTime() {
  first_paint_seen_ = true;
  KillTimer(hwnd_, kFirstPaintFallback);
  const LRESULT painted = DefWindowProcW(hwnd_, WM_PAINT, 0, 0);
  // The queue hands a posted message out before the controls' own WM_PAINT,
  // so they are painted now: the waiting work then finds the whole window up.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  PostMessageW(hwnd_, kFirstPaintDone, 0, 0);
  return painted;
}

void FormWindow::RunFirstPaintWork() {
  if (!after_first_paint_) return;
  first_paint_seen_ = true;
  KillTimer(hwnd_, kFirstPaintFallback);
  std::function<void()> then = std::move(after_first_paint_);
  after_first_paint_ = nullptr;
  then();
}

void FormWindow::Close() {
  if (closed_ || !hwnd_) return;
  closed_ = true;
  if (modal_owner_) {
    EnableWindow(modal_owner_, TRUE);
    SetActiveWindow(modal_owner_);
    modal_owner_ = nullptr;
  }
  ShowWindow(hwnd_, SW_HIDE);
  if (ends_program_) PostQuitMessage(0);
}

HBRUSH FormWindow::Brush(std::uint32_t color_ref) {
  auto [it, added] = brushes_.try_emplace(color_ref, nullptr);
  if (added) it->second = CreateSolidBrush(ToColorRef(color_ref));
  return it->second;
}

HFONT FormWindow::Font(const styled_button::FontSpec& wanted) {
  fonts_.push_back(CreateFontFor(wanted));
  return fonts_.back();
}

LRESULT FormWindow::ControlColor(HDC dc, HWND control) {
  auto it = control_layouts_.find(control);
  const ControlLayout* layout = it == control_layouts_.end() ? nullptr : it->second;
  if (layout && layout->transparent) {
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(Brush(layout_.back_color));
  }
  if (layout && layout->back_color) {
    SetBkColor(dc, ToColorRef(*layout->back_color));
    return reinterpret_cast<LRESULT>(Brush(*layout->back_color));
  }
  return 0;
}

void FormWindow::ReportKey(WindowKey key) {
  if (!key_handler_) return;
  auto it = control_layouts_.find(GetFocus());
  const std::string focus = it == control_layouts_.end() ? std::string() : it->second->Key();
  // A copy: the handler may close, and so destroy, this window.
  auto handler = key_handler_;
  handler(key, focus);
}

LRESULT CALLBACK FormWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* created = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created->lpCreateParams));
    static_cast<FormWindow*>(created->lpCreateParams)->hwnd_ = hwnd;
    // The buttons' hooks on the window are fed from here rather than from a
    // subclass, which under Wine asks the server for its window property at
    // every message.
    styled_button::FeedsOwnHooks(hwnd);
  }
  auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return styled_button::DeliverThroughHooks(hwnd, message, wparam, lparam, [form, hwnd](UINT m, WPARAM w, LPARAM l) {
    return form ? form->Handle(m, w, l) : DefWindowProcW(hwnd, m, w, l);
  });
}

LRESULT FormWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND hwnd = hwnd_;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, Brush(layout_.back_color));
      return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      // Labels and check boxes without a color of their own stand on the window's.
      const LRESULT brush = ControlColor(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
      if (brush) return brush;
      SetBkColor(reinterpret_cast<HDC>(wparam), ToColorRef(layout_.back_color));
      return reinterpret_cast<LRESULT>(Brush(layout_.back_color));
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      if (const LRESULT brush = ControlColor(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam))) {
        return brush;
      }
      break;
    case WM_COMMAND:
      // The dialog manager's Enter and Escape, left by the control with the
      // focus; no control has these ids (ControlIdOf).
      if (wparam == IDOK || wparam == IDCANCEL) {
        ReportKey(wparam == IDOK ? WindowKey::kEnter : WindowKey::kEscape);
        return 0;
      }
      if (HIWORD(wparam) == BN_CLICKED) {
        auto it = click_handlers_.find(LOWORD(wparam));
        if (it != click_handlers_.end()) {
          // A copy: the handler may close, and so destroy, this window.
          std::function<void()> handler = it->second;
          handler();
          return 0;
        }
      }
      break;
    case WM_ACTIVATE:
      // The focus comes back to the control that had it when the window was left.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus)) last_focus_ = focus;
      } else if (last_focus_ && IsWindow(last_focus_)) {
        SetFocus(last_focus_);
        return 0;
      }
      break;
    case WM_NEXTDLGCTL: {
      // The dialog manager moves the focus with this message (an access key
      // moves it to the control after its label); a plain window must do it.
      HWND target = LOWORD(lparam) ? reinterpret_cast<HWND>(wparam) : GetNextDlgTabItem(hwnd, GetFocus(), wparam != 0);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_GETICON:
      // The program icon is the class's: asked for the window's icon (as
      // taskbars ask), the window answers with it unless one was set on it.
      if (const LRESULT set = DefWindowProcW(hwnd, message, wparam, lparam)) return set;
      return static_cast<LRESULT>(GetClassLongPtrW(hwnd, wparam == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
    case WM_PAINT:
      if (after_first_paint_ && !first_paint_seen_) return PaintFirstTime();
      break;
    case WM_TIMER:
      if (wparam != kFirstPaintFallback) break;
      RunFirstPaintWork();
      return 0;
    case kFirstPaintDone: RunFirstPaintWork(); return 0;
    case WM_CLOSE:
      if (!close_request_ || close_request_()) Close();
      return 0;
    case WM_DESTROY:
      hwnd_ = nullptr;
      closed_ = true;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      controls_.clear();
      control_layouts_.clear();
      return 0;
    default: break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace forms
