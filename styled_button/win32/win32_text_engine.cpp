/*
 * Measures and draws captions with GDI for the control's painting. Measure runs DrawTextW with
 * DT_CALCRECT on a memory DC that is kept for the engine's life. Draw renders into a FaceBitmap
 * over the raster surface and writes back only the visible part. Both share a one-entry font
 * cache, so the DC's original font is restored before the cached font is replaced. Font-name
 * lookups are cached in faces_, and finished drawings in drawings_.
 */
#include "styled_button/win32/win32_text_engine.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "styled_button/drawing/raster_surface.h"
#include "styled_button/win32/face_bitmap.h"
#include "platform/utf16_text.h"

namespace styled_button {
namespace {

// A text rectangle far wider than any caption, so a line without word breaks is never cut.
constexpr int kUnbounded = 1 << 20;

// Any match sets the flag, and returning 0 stops the enumeration at the first font found.
int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

}  // namespace

// DT_NOPREFIX is never added, so & marks a mnemonic and is drawn as an underline.
UINT DrawTextFlagsOf(unsigned flags) {
  UINT gdi = DT_TOP | DT_LEFT;
  if (flags & kTextCentre) gdi |= DT_CENTER;
  if (flags & kTextWordBreak) gdi |= DT_WORDBREAK;
  if (flags & kTextRtlReading) gdi |= DT_RTLREADING;
  return gdi;
}

Win32TextEngine::~Win32TextEngine() {
  if (measuring_dc_ != nullptr) {
    SelectObject(measuring_dc_, measuring_previous_);
    DeleteDC(measuring_dc_);
  }
  if (last_font_ != nullptr) DeleteObject(last_font_);
}

// A FontSpec with no cell height is converted from points. For example, 9 points gives 9 * 96 / 72
// = 12 pixels, so lfHeight is -12. Sizes that round to zero are raised to one pixel.
LOGFONTW Win32TextEngine::LogFontOf(const FontSpec& font) {
  LOGFONTW log{};
  // A positive height asks for the cell height, a negative one for the em height.
  log.lfHeight = font.cellHeightPixels > 0
                     ? font.cellHeightPixels
                     : -std::max(1, static_cast<int>(std::nearbyint(font.sizePoints * 96.0 / 72.0)));
  log.lfWeight = std::clamp(font.weight, 0, 1000);
  log.lfItalic = font.italic ? TRUE : FALSE;
  log.lfUnderline = font.underline ? TRUE : FALSE;
  log.lfStrikeOut = font.strikeThrough ? TRUE : FALSE;
  log.lfCharSet = static_cast<BYTE>(font.charset);
  log.lfOutPrecision = OUT_DEFAULT_PRECIS;
  log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  log.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = platform::Widen(font.faceName);
  // Copies at most LF_FACESIZE - 1 characters, so the zeroed last element ends the name even when
  // a long face name is cut short.
  wcsncpy(log.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return log;
}

HFONT Win32TextEngine::CachedFont(const FontSpec& font) {
  // Only the last font is kept. If CreateFontIndirectW failed, last_font_ is null, so the same
  // spec is tried again on the next call.
  if (last_spec_ && *last_spec_ == font && last_font_ != nullptr) return last_font_;
  // Out of the measuring DC first: a font selected into a DC is not deleted.
  if (measuring_dc_ != nullptr) SelectObject(measuring_dc_, measuring_previous_);
  if (last_font_ != nullptr) DeleteObject(last_font_);
  const LOGFONTW log = LogFontOf(font);
  last_font_ = CreateFontIndirectW(&log);
  last_spec_ = font;
  return last_font_;
}

HDC Win32TextEngine::MeasuringDc(HFONT font) {
  // Kept for the engine's life: making a DC costs more than measuring a caption.
  if (measuring_dc_ == nullptr) {
    measuring_dc_ = CreateCompatibleDC(nullptr);
    if (measuring_dc_ == nullptr) return nullptr;
    // The DC's own font is saved only once, so the destructor and CachedFont can put it back.
    measuring_previous_ = SelectObject(measuring_dc_, font);
  } else {
    SelectObject(measuring_dc_, font);
  }
  return measuring_dc_;
}

Rect Win32TextEngine::Measure(std::string_view text, const FontSpec& font, const Rect& bounds, unsigned flags) {
  // Empty text, or a DC that cannot be made, gives an empty box at the top-left of bounds.
  if (text.empty()) return {bounds.left, bounds.top, bounds.left, bounds.top};
  HDC measuring = MeasuringDc(CachedFont(font));
  if (measuring == nullptr) return {bounds.left, bounds.top, bounds.left, bounds.top};
  // Without word breaks, the very wide box keeps a single line whole. With word breaks, the lines
  // wrap at the width of bounds, which is at least 1.
  const int width = (flags & kTextWordBreak) ? std::max(bounds.Width(), 1) : kUnbounded;
  RECT box{0, 0, width, 0};
  const std::wstring wide = platform::Widen(text);
  DrawTextW(measuring, wide.c_str(), static_cast<int>(wide.size()), &box,
            DrawTextFlagsOf(flags & ~kTextCentre) | DT_CALCRECT);
  return {bounds.left, bounds.top, bounds.left + static_cast<int>(box.right - box.left),
          bounds.top + static_cast<int>(box.bottom - box.top)};
}

void Win32TextEngine::Draw(RasterSurface& surface, std::string_view text, const FontSpec& font, const Rect& rect,
                           unsigned flags, Color color) {
  // Only the part of rect inside the surface is drawn and written back. Nothing is drawn when that
  // part is empty.
  const Rect visible = surface.ToDevice(rect.Intersected({0, 0, surface.Width(), surface.Height()}));
  if (visible.IsEmpty() || text.empty()) return;
  Drawing drawing{std::string(text), font, surface.ToDevice(rect), flags, color};
  // A drawing kept by drawings_ is replayed without touching GDI. Otherwise the pixels before
  // drawing are taken and kept together with the result.
  if (drawings_.Replay(drawing, surface)) return;
  std::vector<std::uint32_t> before = drawings_.Before(surface);
  FaceBitmap face(surface);
  if (!face.ok()) return;
  HDC dc = face.dc();
  const HGDIOBJ previous = SelectObject(dc, CachedFont(font));
  // The caption is blended over the face already in the bitmap, with no filled background.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, static_cast<COLORREF>(color) & 0x00FFFFFF);
  IntersectClipRect(dc, visible.left, visible.top, visible.right, visible.bottom);
  const Rect device = surface.ToDevice(rect);
  RECT box{device.left, device.top, device.right, device.bottom};
  const std::wstring wide = platform::Widen(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, DrawTextFlagsOf(flags));
  // The previous font is put back so the cached font is never left selected into the face's DC.
  SelectObject(dc, previous);
  face.WriteBack(visible);
  drawings_.Keep(std::move(drawing), std::move(before), surface);
}

// Answers are cached by name, and a missing face is cached too.
bool Win32TextEngine::HasFace(std::string_view faceName) {
  const auto known = faces_.find(faceName);
  if (known != faces_.end()) return known->second;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  const std::wstring face = platform::Widen(faceName);
  wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  // A memory DC enumerates the same fonts as the screen's and needs no desktop window.
  HDC dc = CreateCompatibleDC(nullptr);
  // A failed DC is not cached, so the next call asks again.
  if (dc == nullptr) return false;  // not known: asked again next time
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
  DeleteDC(dc);
  faces_.emplace(std::string(faceName), found);
  return found;
}

}  // namespace styled_button
