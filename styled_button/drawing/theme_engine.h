// The desktop's themed push-button face, behind a narrow interface.
#pragma once

#include <optional>
#include <string_view>

#include "styled_button/drawing/window_region.h"
#include "styled_button/record/geometry.h"

namespace styled_button {

class RasterSurface;

// Theme states of the push button.
enum ThemeButtonState : int {
  ThemeNormal = 1,
  ThemeHot = 2,
  ThemePressed = 3,
  ThemeDisabled = 4,
  ThemeDefaulted = 5,
};
inline constexpr int kThemePartPushButton = 1;

class ThemeEngine {
 public:
  virtual ~ThemeEngine() = default;

  // The desktop draws its controls themed.
  virtual bool IsAppThemed() = 0;
  // Theme data can be opened for the class ("Button").
  virtual bool HasClass(std::string_view className) = 0;
  // The part's outline over r, or nothing when the theme gives none.
  virtual std::optional<WindowRegion> BackgroundRegion(std::string_view className, int part, int state,
                                                       const Rect& r) = 0;
  // Draws the part in the state over r, clipped to clip.
  virtual void DrawBackground(RasterSurface& surface, std::string_view className, int part, int state, const Rect& r,
                              const Rect& clip) = 0;
};

}  // namespace styled_button
