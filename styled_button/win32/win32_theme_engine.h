// The themed push-button face from the visual-styles library ("BUTTON", part 1),
// drawn into the face's device-independent bitmap; where themes are off the
// classic push button of DrawFrameControl stands in. A button repaints the
// same face again and again, so the theme stays open and the outlines and
// drawings of the last few faces are kept, until the theme changes.
#pragma once

#include <windows.h>

#include <uxtheme.h>

#include <deque>
#include <map>
#include <string>

#include "styled_button/drawing/theme_engine.h"
#include "styled_button/win32/drawing_memo.h"

namespace styled_button {

class Win32ThemeEngine : public ThemeEngine {
 public:
  Win32ThemeEngine() = default;
  ~Win32ThemeEngine() override;
  Win32ThemeEngine(const Win32ThemeEngine&) = delete;
  Win32ThemeEngine& operator=(const Win32ThemeEngine&) = delete;

  // The theme is opened for `window` (the surface), which hears its changes.
  void SetWindow(HWND window);
  // Lets go of what came from the theme in use; the next face asks the
  // theme then in use (on WM_THEMECHANGED).
  void Forget();

  bool IsAppThemed() override;
  bool HasClass(std::string_view className) override;
  std::optional<WindowRegion> BackgroundRegion(std::string_view className, int part, int state, const Rect& r) override;
  void DrawBackground(RasterSurface& surface, std::string_view className, int part, int state, const Rect& r,
                      const Rect& clip) override;

 private:
  struct KeptRegion {
    std::string className;
    int part = 0;
    int state = 0;
    Rect box;
    std::optional<WindowRegion> region;
  };
  struct Drawing {
    std::string className;
    int part = 0;
    int state = 0;
    Rect at;
    Rect visible;
    friend bool operator==(const Drawing&, const Drawing&) = default;
  };
  // The class's theme data, opened the first time; null where the theme has none.
  HTHEME Theme(std::string_view className);
  std::optional<WindowRegion> AskedRegion(std::string_view className, int part, int state, const Rect& r);

  HWND window_ = nullptr;
  std::map<std::string, HTHEME, std::less<>> themes_;
  std::deque<KeptRegion> regions_;
  DrawingMemo<Drawing> drawings_;
};

// The rectangles of a GDI region, as the control's window shape.
WindowRegion WindowRegionOf(HRGN region);
// A GDI region of the control's window shape; the caller owns it.
HRGN RegionOf(const WindowRegion& region);

}  // namespace styled_button
