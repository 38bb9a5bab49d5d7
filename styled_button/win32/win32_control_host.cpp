/*
 * Answers the control's host requests from Win32: sizes, enabled state and capture come from the
 * surface window, ambient values from the KovaButtonWindow and its parent, and the parent and its
 * controls from ParentWindowOf. Painting, access keys, tooltip text, menus and message boxes are
 * handed to the Win32Surface, while cursors, the surface font and tooltip windows are made here.
 * The host owns the custom icon cursor and the surface font and frees them when it is destroyed.
 * The pointer code, the icon cursor and the hand flag together decide what CurrentCursor gives the
 * surface's WM_SETCURSOR.
 */
#include "styled_button/win32/win32_control_host.h"

#include <shellapi.h>

#include <array>
#include <cmath>

#include "styled_button/control/host_codes.h"
#include "styled_button/record/twips.h"
#include "styled_button/win32/kova_button_window.h"
#include "styled_button/win32/system_tooltip.h"
#include "platform/system_function.h"
#include "platform/utf16_text.h"

namespace styled_button {

namespace {

// The system cursors by their resource numbers (IDC_ARROW and the others, in their W form).
enum SystemCursor : WORD {
  kArrow = 32512,
  kIBeam = 32513,
  kWait = 32514,
  kCross = 32515,
  kUpArrow = 32516,
  kSizeNwse = 32642,
  kSizeNesw = 32643,
  kSizeWe = 32644,
  kSizeNs = 32645,
  kSizeAll = 32646,
  kNo = 32648,
  kHand = 32649,
  kAppStarting = 32650,
  kHelp = 32651,
};

// The system's cursor for each pointer shape; the custom icon is a cursor of the host's own.
constexpr std::array<SystemCursor, kPointerShapeCount> kSystemCursors = {
    kArrow,  kArrow,   kCross, kIBeam, kSizeAll,     kSizeNesw, kSizeNs, kSizeNwse,
    kSizeWe, kUpArrow, kWait,  kNo,    kAppStarting, kHelp,     kArrow,
};

// A null module loads the shared system cursor, which is not destroyed afterwards.
HCURSOR SystemCursorOf(SystemCursor cursor) { return LoadCursorW(nullptr, MAKEINTRESOURCEW(cursor)); }

HWND Surface(const KovaButtonWindow& window) { return window.hwnd(); }

// A cursor made from a picture's pixels, its hot spot at the top-left corner.
HCURSOR CursorOf(const Picture& picture) {
  // An unset picture gives no cursor, and so does one with a zero or negative size.
  if (!picture.IsSet() || picture.width <= 0 || picture.height <= 0) return nullptr;
  // Pixels without alpha are made opaque below; icons always keep their own alpha.
  const bool alpha = picture.hasAlpha || picture.kind == PictureKind::Icon;
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof(header);
  header.bV5Width = picture.width;
  // A negative height makes the bitmap top-down, so the first row of pixels is the top row.
  header.bV5Height = -picture.height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  // CreateDIBSection hands back the pixel memory in bits, and the loop below fills it directly.
  HBITMAP color = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (color == nullptr) return nullptr;
  auto* out = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    out[i] = alpha ? picture.pixels[i] : picture.pixels[i] | 0xFF000000u;
  // The monochrome mask is only needed because CreateIconIndirect asks for one; the colour
  // bitmap's alpha gives the shape.
  HBITMAP mask = CreateBitmap(picture.width, picture.height, 1, 1, nullptr);
  // FALSE makes a cursor rather than an icon, and the two zeros put the hot spot at the top-left
  // corner.
  ICONINFO info{FALSE, 0, 0, mask, color};
  HCURSOR cursor = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they are deleted here whether or not the cursor was
  // made.
  DeleteObject(mask);
  DeleteObject(color);
  return cursor;
}

// Turns a GDI font back into a FontSpec.
FontSpec FontSpecOf(const LOGFONTW& log) {
  FontSpec font;
  font.faceName = platform::Narrow(log.lfFaceName);
  // Pixels become points at 96 per inch, the inverse of LogFontOf. For example, an lfHeight of -16
  // gives 16 * 72 / 96 = 12 points. The sign is dropped, so a cell height is read as if it were an
  // em height.
  font.sizePoints = std::abs(log.lfHeight) * 72.0 / 96.0;
  font.weight = log.lfWeight;
  font.italic = log.lfItalic != 0;
  font.underline = log.lfUnderline != 0;
  font.strikeThrough = log.lfStrikeOut != 0;
  font.charset = log.lfCharSet;
  return font;
}

// Called for each descendant of the parent; only KovaButton windows are collected. Returning TRUE
// keeps the enumeration going.
BOOL CALLBACK CollectButton(HWND child, LPARAM controls) {
  if (KovaButtonWindow* button = KovaButtonWindow::FromHandle(child)) {
    reinterpret_cast<std::vector<KovaButton*>*>(controls)->push_back(&button->control());
  }
  return TRUE;
}

}  // namespace

// Walks up from the surface and stops at the first ancestor that is an MDI child or that is not a
// child window. If the walk runs out without either, it falls back to the root ancestor.
HWND ParentWindowOf(HWND surface) {
  for (HWND w = GetParent(surface); w != nullptr; w = GetParent(w)) {
    if ((GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0) return w;
    if ((GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) == 0) return w;
  }
  return GetAncestor(surface, GA_ROOT);
}

// Only the icon cursor and the font are owned. The hand cursor is a shared system cursor and is
// left alone.
Win32ControlHost::~Win32ControlHost() {
  if (icon_cursor_ != nullptr) DestroyCursor(icon_cursor_);
  if (font_ != nullptr) DeleteObject(font_);
}

// --- surface -----------------------------------------------------------------------------

WindowHandle Win32ControlHost::SurfaceHandle() const { return reinterpret_cast<WindowHandle>(Surface(window_)); }

// Measured from the client area in pixels, while WidthTwips uses the outer window rectangle,
// borders included.
double Win32ControlHost::ScaleWidth() const {
  RECT client{};
  GetClientRect(Surface(window_), &client);
  return client.right - client.left;
}

double Win32ControlHost::ScaleHeight() const {
  RECT client{};
  GetClientRect(Surface(window_), &client);
  return client.bottom - client.top;
}

int Win32ControlHost::WidthTwips() const {
  RECT outer{};
  GetWindowRect(Surface(window_), &outer);
  return PixelsToTwips(outer.right - outer.left);
}

int Win32ControlHost::HeightTwips() const {
  RECT outer{};
  GetWindowRect(Surface(window_), &outer);
  return PixelsToTwips(outer.bottom - outer.top);
}

// The size is converted to pixels, and only the size changes: position, z-order and activation are
// kept.
void Win32ControlHost::SetSizeTwips(int width, int height) {
  SetWindowPos(Surface(window_), nullptr, 0, 0, TwipsToPixels(width), TwipsToPixels(height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32ControlHost::SetSurfaceEnabled(bool enabled) { EnableWindow(Surface(window_), enabled ? TRUE : FALSE); }
bool Win32ControlHost::SurfaceEnabled() const { return IsWindowEnabled(Surface(window_)) != FALSE; }

// The new font is made first, so a failure leaves the current font in place.
void Win32ControlHost::SetSurfaceFont(const FontSpec& font) {
  const LOGFONTW log = Win32TextEngine::LogFontOf(font);
  HFONT made = CreateFontIndirectW(&log);
  if (made == nullptr) return;
  if (font_ != nullptr) DeleteObject(font_);
  font_ = made;
}

// A new pointer code ends any hand cursor shown through SetCursor.
void Win32ControlHost::SetSurfacePointer(std::int16_t code) {
  pointer_ = code;
  hand_shown_ = false;
}

// The call fails only when a set picture cannot become a cursor; the old cursor and icon are then
// kept. An unset picture succeeds and clears the icon cursor.
bool Win32ControlHost::SetSurfaceMouseIcon(const Picture& icon) {
  HCURSOR made = CursorOf(icon);
  if (icon.IsSet() && made == nullptr) return false;
  if (icon_cursor_ != nullptr) DestroyCursor(icon_cursor_);
  icon_cursor_ = made;
  mouse_icon_ = icon;
  hand_shown_ = false;
  return true;
}

// A hand shown through SetCursor wins until the pointer code or the icon changes. Otherwise the
// shape is looked up, and every shape other than the custom icon maps to a system cursor through
// kSystemCursors.
HCURSOR Win32ControlHost::CurrentCursor() const {
  if (hand_shown_ && hand_cursor_ != nullptr) return hand_cursor_;
  const PointerShape shape = PointerShapeOf(pointer_, icon_cursor_ != nullptr);
  if (shape == PointerShape::CustomIcon) return icon_cursor_;
  return SystemCursorOf(kSystemCursors[static_cast<std::size_t>(shape)]);
}

void Win32ControlHost::SetAccessKeys(std::string_view keys) { surface_.SetAccessKey(keys); }

void Win32ControlHost::Refresh() { InvalidateRect(Surface(window_), nullptr, FALSE); }

void Win32ControlHost::FacePainted() { surface_.ShowPaintedFace(); }

void Win32ControlHost::SetHostToolTipText(std::string_view text) { surface_.KeepHostToolTipText(text); }

// --- ambient ----------------------------------------------------------------------------------

std::string Win32ControlHost::AmbientDisplayName() const { return window_.name(); }

FontSpec Win32ControlHost::AmbientFont() const {
  HWND parent = GetParent(Surface(window_));
  // The parent's WM_GETFONT is tried first, then the stock GUI font, and then DialogFont as a last
  // resort.
  auto font = reinterpret_cast<HFONT>(parent != nullptr ? SendMessageW(parent, WM_GETFONT, 0, 0) : 0);
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW log{};
  if (font == nullptr || GetObjectW(font, sizeof(log), &log) == 0) return DialogFont();
  return FontSpecOf(log);
}

bool Win32ControlHost::AmbientUserMode() const { return window_.userMode(); }
bool Win32ControlHost::AmbientDisplayAsDefault() const { return window_.isDefault(); }

void Win32ControlHost::PropertyChanged(std::string_view name) {
  if (window_.onPropertyChanged) window_.onPropertyChanged(name);
}

// --- parent and container ---------------------------------------------------------------------

WindowHandle Win32ControlHost::ParentHandle() const {
  return reinterpret_cast<WindowHandle>(ParentWindowOf(Surface(window_)));
}

// Null when no parent window is found.
std::optional<bool> Win32ControlHost::ParentIsMdiChild() const {
  HWND parent = ParentWindowOf(Surface(window_));
  if (parent == nullptr) return std::nullopt;
  return (GetWindowLongPtrW(parent, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
}

std::vector<KovaButton*> Win32ControlHost::ParentControls() const {
  std::vector<KovaButton*> controls;
  HWND parent = ParentWindowOf(Surface(window_));
  // EnumChildWindows also walks grandchildren, so buttons nested inside group windows are found as
  // well.
  if (parent != nullptr) EnumChildWindows(parent, CollectButton, reinterpret_cast<LPARAM>(&controls));
  return controls;
}

WindowHandle Win32ControlHost::ContainerHandle() const {
  return reinterpret_cast<WindowHandle>(GetParent(Surface(window_)));
}

// --- menus, boxes, the desktop ----------------------------------------------------------------

void Win32ControlHost::ShowPopupMenu(const HostObject& menu, int x, int y, int flags, const HostObject& default_item) {
  // The menu's id holds the HMENU; its kind and IsMenu are checked before it is used.
  auto* popup = reinterpret_cast<HMENU>(menu.id);
  if (menu.kind != HostObjectKind::Menu || !IsMenu(popup)) return;
  const bool has_default = default_item.kind == HostObjectKind::MenuItem;
  // A -1 default item clears any default left on the menu from an earlier call.
  SetMenuDefaultItem(popup, has_default ? static_cast<UINT>(default_item.id) : static_cast<UINT>(-1), FALSE);
  POINT at{x, y};
  // The position is in surface client coordinates, and the menu wants screen coordinates.
  ClientToScreen(Surface(window_), &at);
  const UINT align = ((flags & kMenuRightEdgeAtX) != 0 ? TPM_RIGHTALIGN : 0) |
                     ((flags & kMenuBottomEdgeAtY) != 0 ? TPM_BOTTOMALIGN : 0);
  surface_.RunMenu(popup, at, align);
}

void Win32ControlHost::ShowMessageBox(std::string_view text, std::string_view title, platform::MessageBoxIcon icon) {
  surface_.RunMessageBox(std::string(text), std::string(title), icon);
}

// The shell is loaded at the first address opened, not at every start. Where it
// cannot be, nothing opens, as when the shell finds no program for the address.
void Win32ControlHost::OpenUrl(std::string_view address) {
  static const auto open = platform::SystemFunctionOrNull<decltype(::ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  if (open == nullptr) return;
  open(Surface(window_), L"open", platform::Widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// --- input ---------------------------------------------------------------------------------------

bool Win32ControlHost::PointerOverSurface() const { return surface_.PointerOverSelf(); }

void Win32ControlHost::SetCapture() { ::SetCapture(Surface(window_)); }

// Capture is released only when this surface holds it, so capture taken by another window is not
// dropped.
void Win32ControlHost::ReleaseCapture() {
  if (GetCapture() == Surface(window_)) ::ReleaseCapture();
}

bool Win32ControlHost::SurfaceHasCapture() const { return GetCapture() == Surface(window_); }

// The loaded cursor is remembered, so a later SetCursor of the same handle shows the hand.
CursorHandle Win32ControlHost::LoadHandCursor() {
  hand_cursor_ = SystemCursorOf(kHand);
  return reinterpret_cast<CursorHandle>(hand_cursor_);
}

void Win32ControlHost::SetCursor(CursorHandle cursor) {
  // A zero handle is ignored and leaves the current cursor unchanged.
  if (cursor == 0) return;
  hand_cursor_ = reinterpret_cast<HCURSOR>(cursor);
  hand_shown_ = true;
  ::SetCursor(hand_cursor_);
}

void Win32ControlHost::SendTabKey(bool shift) {
  // Posted, not sent: the focus moves once the current key has been handled.
  PostMessageW(Surface(window_), KovaButtonWindow::MoveFocusMessage(), shift ? 1 : 0, 0);
}

// Drains every message queued for the thread, not only those for the surface.
void Win32ControlHost::ProcessWaitingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The loop that runs the window ends on it, not this one.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// TME_LEAVE asks for a single WM_MOUSELEAVE; after it arrives, tracking must be asked for again.
void Win32ControlHost::TrackPointerLeave(WindowHandle window) {
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, reinterpret_cast<HWND>(window), 0};
  TrackMouseEvent(&track);
}

// --- tooltip window ---------------------------------------------------------------------------------

WindowHandle Win32ControlHost::CreateTooltipWindow(const TooltipSpec& wanted) {
  return reinterpret_cast<WindowHandle>(CreateSystemTooltip(Surface(window_), wanted));
}

// IsWindow makes a null or already destroyed handle a no-op.
void Win32ControlHost::DestroyTooltipWindow(WindowHandle tooltip) {
  auto* window = reinterpret_cast<HWND>(tooltip);
  if (IsWindow(window)) DestroyWindow(window);
}

}  // namespace styled_button
