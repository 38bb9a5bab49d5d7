// One full redraw of tarvik's add button (97 x 25, warm bands, "Tambah web" in Tahoma
// 8.25 pt) against the widget style drawing a push button of the same size and caption.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <benchmark/benchmark.h>

#include "platform/system_colours.h"
#include "styled_button/qt/qt_text_engine.h"
#include "styled_button/repaint_face.h"

namespace {

using namespace styled_button;

constexpr int kWidth = 97;
constexpr int kHeight = 25;
constexpr const char* kCaption = "Tambah web";

FontSpec CaptionFont() {
  FontSpec f;
  f.faceName = "Tahoma";
  f.sizePoints = 8.25;
  f.weight = kFontWeightNormal;
  return f;
}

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
  QtTextEngine text;
  const auto colours = platform::SystemColours::Fixed();
  PaintContext ctx{record, surface, text, nullptr, colours, true};
  for (auto _ : state) {
    RepaintFace(ctx);
    benchmark::DoNotOptimize(surface.Bits());
  }
}

void StylePushButton(benchmark::State& state) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QStyleOptionButton option;
  option.rect = QRect(0, 0, kWidth, kHeight);
  option.text = QString::fromUtf8(kCaption);
  option.state = QStyle::State_Enabled | QStyle::State_Raised;
  option.palette = QApplication::palette();
  const QFont font = QtTextEngine::DrawingFont(CaptionFont());
  option.fontMetrics = QFontMetrics(font);
  QStyle* style = QApplication::style();
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    style->drawControl(QStyle::CE_PushButton, &option, &painter, nullptr);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK(WarmBandsButton)->Name("RepaintFace97x25/ours");
BENCHMARK(StylePushButton)->Name("RepaintFace97x25/peer");

}  // namespace
