// The themed push-button face from the visual-styles library ("BUTTON", part 1),
// drawn into the face's device-independent bitmap; where themes are off the
// classic push button of DrawFrameControl stands in.
#pragma once

#include <windows.h>

#include "styled_button/drawing/theme_engine.h"

namespace styled_button {

class Win32ThemeEngine : public ThemeEngine {
 public:
  // The theme is opened for `window` (the surface), which hears its changes.
  void SetWindow(HWND window) { window_ = window; }

  bool IsAppThemed() override;
  bool HasClass(std::string_view className) override;
  std::optional<WindowRegion> BackgroundRegion(std::string_view className, int part, int state, const Rect& r) override;
  void DrawBackground(RasterSurface& surface, std::string_view className, int part, int state, const Rect& r,
                      const Rect& clip) override;

 private:
  HWND window_ = nullptr;
};

// The rectangles of a GDI region, as the control's window shape.
WindowRegion WindowRegionOf(HRGN region);
// A GDI region of the control's window shape; the caller owns it.
HRGN RegionOf(const WindowRegion& region);

}  // namespace styled_button
