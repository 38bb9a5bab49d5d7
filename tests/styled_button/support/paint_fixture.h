// A button record on a surface with the fake text engine and the fixed system colors.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fake_text_engine.h"
#include "platform/system_colors.h"
#include "styled_button/drawing/paint_context.h"
#include "styled_button/drawing/raster_surface.h"
#include "styled_button/drawing/theme_engine.h"
#include "styled_button/record/button_record.h"

namespace styled_button::testing {

// A theme engine whose answers the test sets, recording the states drawn.
class FakeThemeEngine : public ThemeEngine {
 public:
  bool themed = true;
  bool hasButtonClass = true;
  std::vector<int> drawnStates;
  bool IsAppThemed() override {
    ++probes;
    return themed;
  }
  bool HasClass(std::string_view) override { return hasButtonClass; }
  std::optional<WindowRegion> BackgroundRegion(std::string_view, int, int, const Rect& r) override {
    return WindowRegion::FromRect(r);
  }
  void DrawBackground(RasterSurface& s, std::string_view, int, int state, const Rect& r, const Rect&) override {
    drawnStates.push_back(state);
    s.FillRect(r, 0x00FF00);
  }
  int probes = 0;
};

struct PaintFixture {
  explicit PaintFixture(int w = 97, int h = 25) : surface(w, h) {
    record.Enabled = true;
    record.PictureOpacity = 255;
    record.PictureOpacityOnOver = 255;
    record.CaptionAlign = 1;
  }

  PaintContext Context(ThemeEngine* theme = nullptr) { return {record, surface, text, theme, colors, true}; }

  ButtonRecord record;
  RasterSurface surface;
  FakeTextEngine text;
  platform::SystemColors colors = platform::SystemColors::Fixed();
};

// A solid picture of w x h in one 0xAARRGGBB word.
Picture SolidPicture(PictureKind kind, int w, int h, std::uint32_t argb, bool alpha = false);

// Compares two surfaces pixel by pixel; on a difference writes name.actual.ppm and
// name.expected.ppm into the test output folder and returns a description of the first one.
std::string CompareSurfaces(const RasterSurface& actual, const RasterSurface& expected, const std::string& name);

}  // namespace styled_button::testing
