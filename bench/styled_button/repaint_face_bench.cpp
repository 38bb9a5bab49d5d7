// One full redraw of tarvik's add button (97 x 25, warm bands, "Tambah web" in Tahoma
// 8.25 pt) against the widget style drawing a push button of the same size and caption.
#include <benchmark/benchmark.h>

#include "platform/system_colors.h"
#include "push_button_peer.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/qt/qt_text_engine.h"

namespace {

using namespace styled_button;
using bench::CaptionFont;

constexpr int kWidth = 97;
constexpr int kHeight = 25;
constexpr const char* kCaption = "Tambah web";

// At a device pixel ratio of state.range(0) percent; 100 is the plain 1x face.
void WarmBandsButton(benchmark::State& state) {
  ButtonRecord record;
  record.ButtonStyle = StyleWarmBands;
  record.ColorScheme = SchemeCustom;
  record.BackColor = 0xFFFFFF;
  record.Enabled = true;
  record.CaptionAlign = CaptionCentre;
  record.Caption = kCaption;
  record.Font = CaptionFont();
  RasterSurface surface(kWidth, kHeight);
  surface.SetDeviceScale(static_cast<float>(state.range(0)) / 100.0f);
  QtTextEngine text;
  const auto colors = platform::SystemColors::Fixed();
  PaintContext ctx{record, surface, text, nullptr, colors, true};
  for (auto _ : state) {
    RepaintFace(ctx);
    benchmark::DoNotOptimize(surface.Bits());
  }
}

void StylePushButton(benchmark::State& state) {
  bench::DrawPushButtonLoop(state, kWidth, kHeight, kCaption, QStyle::State_Raised,
                            static_cast<qreal>(state.range(0)) / 100.0);
}

BENCHMARK(WarmBandsButton)->Name("RepaintFace97x25/ours")->Arg(100);
BENCHMARK(StylePushButton)->Name("RepaintFace97x25/peer")->Arg(100);
// on denser screens, against the widget style drawing into an image of the same ratio
BENCHMARK(WarmBandsButton)->Name("RepaintFace97x25AtRatio/ours")->Arg(150)->Arg(200);
BENCHMARK(StylePushButton)->Name("RepaintFace97x25AtRatio/peer")->Arg(150)->Arg(200);

}  // namespace
