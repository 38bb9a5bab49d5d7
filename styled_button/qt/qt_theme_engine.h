// The themed push-button face drawn by the application's widget style.
#pragma once

#include "styled_button/theme_engine.h"

class QStyle;

namespace styled_button {

class QtThemeEngine : public ThemeEngine {
 public:
  // Uses `style`, or the application's style when null.
  explicit QtThemeEngine(QStyle* style = nullptr) : style_(style) {}

  // The desktop draws its controls in a theme unless it runs the plain classic look.
  bool IsAppThemed() override;
  bool HasClass(std::string_view className) override;
  std::optional<WindowRegion> BackgroundRegion(std::string_view className, int part, int state,
                                               const Rect& r) override;
  void DrawBackground(RasterSurface& surface, std::string_view className, int part, int state, const Rect& r,
                      const Rect& clip) override;

 private:
  QStyle* Style() const;
  QStyle* style_;
};

}  // namespace styled_button
