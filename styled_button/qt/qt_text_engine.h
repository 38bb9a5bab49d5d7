// Text measured and drawn with the desktop's fonts into the raster surface. A button redraws
// the same caption in the same box again and again, so measurements and the caption's
// coverage masks are kept for the last few texts and only blended on later draws.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "styled_button/drawing/text_engine.h"

namespace styled_button {

// What a caption's coverage mask holds where the text reaches: for each row with covered
// pixels, the span from its first to its last, and the span's coverage (0 to 255), once as
// it is and once four times over, a value per channel, so a blend mixes several pixels'
// channels at a time.
struct Coverage {
  struct Span {
    int x = 0;
    int y = 0;
    int length = 0;
    std::size_t first = 0;  // the span's first pixel in `values`, and in `alphas` at four times that
  };
  std::vector<Span> spans;
  std::vector<std::uint8_t> values;
  std::vector<std::uint16_t> alphas;
};

class QtTextEngine : public TextEngine {
 public:
  Rect Measure(std::string_view text, const FontSpec& font, const Rect& bounds, unsigned flags) override;
  void Draw(RasterSurface& surface, std::string_view text, const FontSpec& font, const Rect& rect, unsigned flags,
            Color color) override;
  bool HasFace(std::string_view faceName) override;

  // The font a FontSpec draws with: sized in pixels at 96 per inch, so a surface of any
  // resolution shows the same layout.
  static QFont DrawingFont(const FontSpec& font);

 private:
  struct LayoutKey {
    std::string text;
    FontSpec font;
    int width = 0;  // the layout box, in logical pixels
    int height = 0;
    unsigned flags = 0;
    float scale = 1;     // device pixels per logical pixel of the coverage
    int pixelWidth = 0;  // the box's size in device pixels
    int pixelHeight = 0;
    int margin = 0;  // device pixels the coverage reaches past the box on the left and right
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
  };
  struct Measured {
    LayoutKey key;
    Rect extent;
  };
  struct Mask {
    LayoutKey key;
    // The pixels the text covers, laid out in a box of key.width x key.height, in device pixels.
    Coverage covered;
  };

  const QFont& CachedFont(const FontSpec& font);
  const Coverage& CoverageFor(const LayoutKey& key);
  QImage RenderCoverage(const LayoutKey& key);

  std::optional<std::pair<FontSpec, QFont>> lastFont_;
  std::deque<Measured> measured_;
  std::deque<Mask> masks_;
  std::map<std::string, bool, std::less<>> faces_;
};

}  // namespace styled_button
