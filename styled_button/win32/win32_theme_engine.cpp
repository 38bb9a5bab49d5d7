/*
 * Draws themed button backgrounds and finds their outlines through the visual styles API, using
 * the classic frame control when no theme is open. Theme handles are opened for the window given
 * to SetWindow and cached by class name, failures included. Changing the window closes them all
 * and clears the region and drawing caches. Outlines are converted from HRGN to WindowRegion rows
 * and kept in a short list, and RegionOf turns a WindowRegion back into an HRGN.
 */
#include "styled_button/win32/win32_theme_engine.h"

#include <uxtheme.h>

#include <algorithm>
#include <map>
#include <vector>

#include "styled_button/drawing/raster_surface.h"
#include "styled_button/win32/face_bitmap.h"
#include "platform/utf16_text.h"

namespace styled_button {
namespace {

// The outlines kept: a window's buttons in their few states and sizes.
constexpr std::size_t kKeptRegions = 16;

// The classic push button's look for each theme state.
UINT ClassicState(int state) {
  // Maps the theme states the control uses to classic frame flags; any other state draws the plain
  // push button.
  switch (state) {
    case ThemeHot: return DFCS_BUTTONPUSH | DFCS_HOT;
    case ThemePressed: return DFCS_BUTTONPUSH | DFCS_PUSHED;
    case ThemeDisabled: return DFCS_BUTTONPUSH | DFCS_INACTIVE;
    default: return DFCS_BUTTONPUSH;
  }
}

}  // namespace

WindowRegion WindowRegionOf(HRGN region) {
  // With a zero size, GetRegionData returns the size it needs, and the second call fills the
  // buffer.
  const DWORD size = GetRegionData(region, 0, nullptr);
  if (size == 0) return {};
  std::vector<char> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (GetRegionData(region, size, data) == 0) return {};
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  RECT bounds{};
  GetRgnBox(region, &bounds);
  // One run per row: the region's rectangles are banded, and the control's shapes
  // (rounded rectangles, the theme's outline) hold one run in each row.
  std::map<int, std::pair<int, int>> rows;
  for (DWORD i = 0; i < data->rdh.nCount; ++i) {
    for (int y = rects[i].top; y < rects[i].bottom; ++y) {
      // Rectangles that share a row are merged into one run from the leftmost left to the
      // rightmost right, so gaps between them are filled. For example, {0,0,3,1} and {5,0,9,1}
      // give row 0 the run 0..9.
      auto [it, fresh] = rows.try_emplace(y, rects[i].left, rects[i].right);
      if (!fresh) {
        it->second.first = std::min<int>(it->second.first, rects[i].left);
        it->second.second = std::max<int>(it->second.second, rects[i].right);
      }
    }
  }
  std::vector<std::pair<int, int>> runs;
  for (int y = bounds.top; y < bounds.bottom; ++y) {
    const auto it = rows.find(y);
    // Rows of the bounding box that no rectangle covers get the empty run {0, 0}, so runs has one
    // entry for every row.
    runs.push_back(it == rows.end() ? std::pair<int, int>{0, 0} : it->second);
  }
  return WindowRegion::FromRows(bounds.top, runs);
}

// Builds the RGNDATA by hand: a header followed by the rectangles, with rcBound as their union. An
// empty region gives a count of zero and an empty bound.
HRGN RegionOf(const WindowRegion& region) {
  const std::vector<Rect>& rects = region.Rects();
  std::vector<char> buffer(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(rects.size());
  data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  RECT bounds{0, 0, 0, 0};
  auto* out = reinterpret_cast<RECT*>(data->Buffer);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    out[i] = RECT{rects[i].left, rects[i].top, rects[i].right, rects[i].bottom};
    UnionRect(&bounds, &bounds, &out[i]);
  }
  data->rdh.rcBound = bounds;
  return ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
}

Win32ThemeEngine::~Win32ThemeEngine() { Forget(); }

void Win32ThemeEngine::SetWindow(HWND window) {
  // Themes are opened for a window, so a new window drops every cached theme, region and drawing.
  if (window == window_) return;
  Forget();
  window_ = window;
}

void Win32ThemeEngine::Forget() {
  // Classes that failed to open are cached as null and have nothing to close.
  for (const auto& [name, theme] : themes_) {
    if (theme != nullptr) CloseThemeData(theme);
  }
  themes_.clear();
  regions_.clear();
  drawings_.Clear();
}

HTHEME Win32ThemeEngine::Theme(std::string_view className) {
  const auto kept = themes_.find(className);
  if (kept != themes_.end()) return kept->second;
  // A null result is cached as well, so a missing class is not opened again on every call.
  HTHEME theme = OpenThemeData(window_, platform::Widen(className).c_str());
  themes_.emplace(std::string(className), theme);
  return theme;
}

bool Win32ThemeEngine::IsAppThemed() { return ::IsAppThemed() != FALSE; }

bool Win32ThemeEngine::HasClass(std::string_view className) {
  // Without visual styles, every class counts as present, because DrawBackground falls back to
  // DrawFrameControl.
  if (!::IsAppThemed()) return true;  // the classic push button stands in
  return Theme(className) != nullptr;
}

std::optional<WindowRegion> Win32ThemeEngine::BackgroundRegion(std::string_view className, int part, int state,
                                                               const Rect& r) {
  // An empty box gives no region and is not cached.
  if (r.IsEmpty()) return std::nullopt;
  for (const KeptRegion& kept : regions_) {
    // A hit is not moved forward, so eviction at the limit follows insertion order. A cached
    // nullopt is returned like any region.
    if (kept.className == className && kept.part == part && kept.state == state && kept.box == r) return kept.region;
  }
  if (regions_.size() == kKeptRegions) regions_.pop_back();
  regions_.push_front({std::string(className), part, state, r, AskedRegion(className, part, state, r)});
  return regions_.front().region;
}

std::optional<WindowRegion> Win32ThemeEngine::AskedRegion(std::string_view className, int part, int state,
                                                          const Rect& r) {
  HTHEME theme = Theme(className);
  if (theme == nullptr) return std::nullopt;
  const RECT box{r.left, r.top, r.right, r.bottom};
  HRGN region = nullptr;
  // No DC is passed. Failure, a null region or an empty outline all give nullopt.
  if (FAILED(GetThemeBackgroundRegion(theme, nullptr, part, state, &box, &region)) || region == nullptr) {
    return std::nullopt;
  }
  WindowRegion shape = WindowRegionOf(region);
  // The HRGN is deleted once it has been copied into the WindowRegion.
  DeleteObject(region);
  if (shape.IsEmpty()) return std::nullopt;
  return shape;
}

void Win32ThemeEngine::DrawBackground(RasterSurface& surface, std::string_view className, int part, int state,
                                      const Rect& r, const Rect& clip) {
  const Rect visible = surface.ToDevice(clip.Intersected({0, 0, surface.Width(), surface.Height()}));
  if (visible.IsEmpty()) return;
  const Rect at = surface.ToDevice(r);
  // The key includes the visible clip, so the same background under a different clip is drawn
  // again.
  Drawing drawing{std::string(className), part, state, at, visible};
  if (drawings_.Replay(drawing, surface)) return;
  std::vector<std::uint32_t> before = drawings_.Before(surface);
  FaceBitmap face(surface);
  if (!face.ok()) return;
  RECT box{at.left, at.top, at.right, at.bottom};
  const RECT clip_box{visible.left, visible.top, visible.right, visible.bottom};
  if (HTHEME theme = Theme(className)) {
    // The theme clips to clip_box itself, while the classic path needs an explicit clip rectangle
    // on the DC.
    DrawThemeBackground(theme, face.dc(), part, state, &box, &clip_box);
  } else {
    IntersectClipRect(face.dc(), visible.left, visible.top, visible.right, visible.bottom);
    DrawFrameControl(face.dc(), &box, DFC_BUTTON, ClassicState(state));
  }
  face.WriteBack(visible);
  drawings_.Keep(std::move(drawing), std::move(before), surface);
}

}  // namespace styled_button
