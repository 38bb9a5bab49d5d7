// The themed push-button face drawn by the application's widget style. A button
// repaints the same face again and again, so the style's drawing of the last few
// faces is kept (by style, palette, state and size) and only composited later.
#pragma once

#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "styled_button/drawing/theme_engine.h"

class QStyle;

namespace styled_button {

class QtThemeEngine : public ThemeEngine {
 public:
  // Uses `style`, or the application's style when null.
  explicit QtThemeEngine(QStyle* style = nullptr) : style_(style) {}

  // Faces take the colors of `palette` (the button's own) instead of the application's.
  void SetPalette(const QPalette& palette) { palette_ = palette; }

  // The desktop draws its controls in a theme unless it runs the plain classic look.
  bool IsAppThemed() override;
  bool HasClass(std::string_view className) override;
  std::optional<WindowRegion> BackgroundRegion(std::string_view className, int part, int state, const Rect& r) override;
  void DrawBackground(RasterSurface& surface, std::string_view className, int part, int state, const Rect& r,
                      const Rect& clip) override;

  // A run of a picture row that the style painted: [first, end) of row y, all opaque or
  // all partly covering.
  struct PaintedRun {
    int y = 0;
    int first = 0;
    int end = 0;
    bool opaque = false;
  };

 private:
  struct Bevel {
    const QStyle* style = nullptr;
    QString style_name;
    qint64 palette = 0;
    int state = 0;
    QSize size;
    qreal scale = 1;  // device pixels per logical pixel of the picture
    QImage picture;   // premultiplied: the bevel over a transparent background, in device pixels
    // Per row, the first and one past the last painted column; found when first asked.
    std::optional<std::vector<std::pair<int, int>>> painted_rows;
    // The same rows as runs of opaque and of partly covering pixels; found when first drawn.
    std::optional<std::vector<PaintedRun>> painted_runs;
    // The outline last asked for, with the top-left corner it was asked at.
    std::optional<std::pair<QPoint, WindowRegion>> outline;
  };

  QStyle* Style() const;
  Bevel& KeptBevel(int state, QSize size, qreal scale);
  QPalette Palette() const;

  QStyle* style_;
  std::optional<QPalette> palette_;
  std::deque<Bevel> bevels_;
};

}  // namespace styled_button
