// A full redraw of each ButtonStyle in each paint state, 97 x 25 with a new control's caption
// and colors (blue scheme), in turns with the widget style drawing a push button of the same
// size, caption and state. bench_main prints the ratios as a table, styles by states.
#include <benchmark/benchmark.h>
#include <string>

#include "in_turns.h"
#include "platform/qt/desktop_palette.h"
#include "push_button_peer.h"
#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/painters/style_defaults.h"
#include "styled_button/painters/window_shape.h"
#include "styled_button/qt/qt_text_engine.h"
#include "styled_button/qt/qt_theme_engine.h"

namespace {

using namespace styled_button;

constexpr int kWidth = 97;
constexpr int kHeight = 25;
constexpr const char* kCaption = "kovabutton";

// As the control stands after its style was chosen: defaults applied, window shape set.
class StyledFace {
 public:
  StyledFace(int style, int paint_state)
      : colors_(platform::DesktopSystemColors()), surface_(kWidth, kHeight), paint_state_(paint_state) {
    record_.ButtonStyle = style;
    record_.ColorScheme = SchemeBlue;
    record_.Enabled = true;
    record_.CaptionAlign = CaptionCentre;
    record_.Caption = kCaption;
    record_.Font = styled_button::bench::CaptionFont();
    ApplyStyleDefaults(record_, colors_);
    surface_.SetBackgroundColor(ResolveColor(colors_, SystemColor(platform::kColorButtonFace)));
    record_.W = RoundEven(surface_.ScaleWidth());
    record_.H = RoundEven(surface_.ScaleHeight());
    ApplyWindowShape(record_, surface_);
  }

  void Draw() {
    record_.PaintState = paint_state_;
    RepaintFace(ctx_);
    benchmark::DoNotOptimize(surface_.Bits());
  }

 private:
  platform::SystemColors colors_;
  ButtonRecord record_;
  RasterSurface surface_;
  QtTextEngine text_;
  QtThemeEngine theme_;
  PaintContext ctx_{record_, surface_, text_, &theme_, colors_, true};
  int paint_state_;
};

// What a push button's own style option carries in each paint state.
QStyle::State PeerLook(int paintState) {
  switch (paintState) {
    case StateHot: return QStyle::State_Raised | QStyle::State_MouseOver;
    case StateDown: return QStyle::State_Sunken | QStyle::State_MouseOver;
    default: return QStyle::State_Raised;
  }
}

void RepaintStyle(benchmark::State& state, int style, int paint_state) {
  StyledFace ours(style, paint_state);
  styled_button::bench::PushButtonPeer peer(kWidth, kHeight, kCaption, PeerLook(paint_state));
  styled_button::bench::RepaintInTurns(state, ours, peer);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (int style = 0; style < kStyleCount; ++style) {
    for (int paint_state = StateNormal; paint_state <= StateDown; ++paint_state) {
      const std::string cell =
          "EveryStyle97x25/style:" + std::to_string(style) + "/state:" + std::to_string(paint_state);
      benchmark::RegisterBenchmark(cell.c_str(), RepaintStyle, style, paint_state);
    }
  }
  return true;
}();

}  // namespace
