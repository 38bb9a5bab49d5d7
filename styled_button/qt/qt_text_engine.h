// Text measured and drawn with the desktop's fonts, straight into the raster surface.
#pragma once

#include <QFont>
#include <QString>
#include <map>
#include <optional>
#include <string>

#include "styled_button/text_engine.h"

namespace styled_button {

class QtTextEngine : public TextEngine {
 public:
  Rect Measure(std::string_view text, const FontSpec& font, const Rect& bounds, unsigned flags) override;
  void Draw(RasterSurface& surface, std::string_view text, const FontSpec& font, const Rect& rect, unsigned flags,
            Colour colour) override;
  bool HasFace(std::string_view faceName) override;

  // The font a FontSpec draws with: sized in pixels at 96 per inch, so a surface of any
  // resolution shows the same layout.
  static QFont DrawingFont(const FontSpec& font);

 private:
  const QFont& CachedFont(const FontSpec& font);

  std::optional<std::pair<FontSpec, QFont>> lastFont_;
  std::map<std::string, bool, std::less<>> faces_;
};

}  // namespace styled_button
