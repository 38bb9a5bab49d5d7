// Text with fixed glyph sizes, so layouts come out to known pixels. Each visible character
// is drawn as a solid block, and every draw is recorded for order checks.
#pragma once

#include <string>
#include <vector>

#include "styled_button/drawing/raster_surface.h"
#include "styled_button/drawing/text_engine.h"

namespace styled_button::testing {

struct DrawCall {
  std::string text;
  Rect rect;
  unsigned flags;
  Color color;
  std::string face;
};

class FakeTextEngine : public TextEngine {
 public:
  explicit FakeTextEngine(int glyphWidth = 5, int lineHeight = 13) : glyphWidth_(glyphWidth), lineHeight_(lineHeight) {}

  Rect Measure(std::string_view text, const FontSpec& font, const Rect& bounds, unsigned flags) override;
  void Draw(RasterSurface& surface, std::string_view text, const FontSpec& font, const Rect& rect, unsigned flags,
            Color color) override;
  bool HasFace(std::string_view faceName) override;

  std::vector<DrawCall> calls;
  std::vector<std::string> installedFaces;

  // Lines of `text` after "&" handling and wrapping at spaces within `width` (no wrap when width < 0).
  std::vector<std::string> Lines(std::string_view text, int width) const;

 private:
  int glyphWidth_;
  int lineHeight_;
};

}  // namespace styled_button::testing
