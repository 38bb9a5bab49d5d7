// One full redraw of tarvik's add button (97 x 25, warm bands, "Tambah web" in Tahoma
// 8.25 pt) in turns with the widget style drawing a push button of the same size and caption,
// at device pixel ratios of 1, 1.5 and 2 (the peer drawing into an image of the same ratio).
#include <benchmark/benchmark.h>

#include "in_turns.h"
#include "platform/system_colors.h"
#include "push_button_peer.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/qt/qt_text_engine.h"

namespace {

using namespace styled_button;

constexpr int kWidth = 97;
constexpr int kHeight = 25;
constexpr const char* kCaption = "Tambah web";

class AddButtonFace {
 public:
  explicit AddButtonFace(float device_scale) : surface_(kWidth, kHeight) {
    record_.ButtonStyle = StyleWarmBands;
    record_.ColorScheme = SchemeCustom;
    record_.BackColor = 0xFFFFFF;
    record_.Enabled = true;
    record_.CaptionAlign = CaptionCentre;
    record_.Caption = kCaption;
    record_.Font = styled_button::bench::CaptionFont();
    surface_.SetDeviceScale(device_scale);
  }

  void Draw() {
    RepaintFace(ctx_);
    benchmark::DoNotOptimize(surface_.Bits());
  }

 private:
  ButtonRecord record_;
  RasterSurface surface_;
  QtTextEngine text_;
  platform::SystemColors colors_ = platform::SystemColors::Fixed();
  PaintContext ctx_{record_, surface_, text_, nullptr, colors_, true};
};

// At a device pixel ratio of `percent` / 100.
void AddButton(benchmark::State& state, int percent) {
  AddButtonFace ours(static_cast<float>(percent) / 100.0f);
  styled_button::bench::PushButtonPeer peer(kWidth, kHeight, kCaption, QStyle::State_Raised,
                                            static_cast<qreal>(percent) / 100.0);
  styled_button::bench::RepaintInTurns(state, ours, peer);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const int percent : {100, 150, 200}) {
    benchmark::RegisterBenchmark(("RepaintFace97x25/ratio:" + std::to_string(percent)).c_str(), AddButton, percent);
  }
  return true;
}();

}  // namespace
