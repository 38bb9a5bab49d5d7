// A full redraw of each ButtonStyle in each paint state, 97 x 25 with a new control's caption
// and colors (blue scheme), each followed by the widget style drawing a push button of the
// same size, caption and state, so that both sides of a pair see the same load on the machine.
// bench_main prints the pairs as a table of ratios, styles by states.
#include <benchmark/benchmark.h>
#include <string>

#include "platform/qt/desktop_palette.h"
#include "push_button_peer.h"
#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/painters/window_shape.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/painters/style_defaults.h"
#include "styled_button/qt/qt_text_engine.h"
#include "styled_button/qt/qt_theme_engine.h"

namespace {

using namespace styled_button;

constexpr int kWidth = 97;
constexpr int kHeight = 25;
constexpr const char* kCaption = "kovabutton";

// As the control stands after its style was chosen: defaults applied, window shape set.
void RepaintStyle(benchmark::State& state, int style, int paintState) {
  const platform::SystemColors colors = platform::DesktopSystemColors();
  ButtonRecord record;
  record.ButtonStyle = style;
  record.ColorScheme = SchemeBlue;
  record.Enabled = true;
  record.CaptionAlign = CaptionCentre;
  record.Caption = kCaption;
  record.Font = bench::CaptionFont();
  ApplyStyleDefaults(record, colors);
  RasterSurface surface(kWidth, kHeight);
  surface.SetBackgroundColor(ResolveColor(colors, SystemColor(platform::kColorButtonFace)));
  record.W = RoundEven(surface.ScaleWidth());
  record.H = RoundEven(surface.ScaleHeight());
  ApplyWindowShape(record, surface);
  QtTextEngine text;
  QtThemeEngine theme;
  PaintContext ctx{record, surface, text, &theme, colors, true};
  for (auto _ : state) {
    record.PaintState = paintState;
    RepaintFace(ctx);
    benchmark::DoNotOptimize(surface.Bits());
  }
}

// What a push button's own style option carries in each paint state.
QStyle::State PeerLook(int paintState) {
  switch (paintState) {
    case StateHot: return QStyle::State_Raised | QStyle::State_MouseOver;
    case StateDown: return QStyle::State_Sunken | QStyle::State_MouseOver;
    default: return QStyle::State_Raised;
  }
}

void DrawPeer(benchmark::State& state, int paintState) {
  bench::DrawPushButtonLoop(state, kWidth, kHeight, kCaption, PeerLook(paintState));
}

[[maybe_unused]] const bool kRegistered = [] {
  for (int style = 0; style < kStyleCount; ++style) {
    for (int paintState = StateNormal; paintState <= StateDown; ++paintState) {
      const std::string pair =
          "EveryStyle97x25/style:" + std::to_string(style) + "/state:" + std::to_string(paintState);
      benchmark::RegisterBenchmark((pair + "/ours").c_str(), RepaintStyle, style, paintState);
      benchmark::RegisterBenchmark((pair + "/peer").c_str(), DrawPeer, paintState);
    }
  }
  return true;
}();

}  // namespace
