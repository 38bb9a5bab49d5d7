// The peer every repaint is measured against: the application's widget style drawing a push
// button of the same size and caption into an image, as a widget's paint event would.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <benchmark/benchmark.h>

#include "styled_button/qt/qt_text_engine.h"
#include "styled_button/record/font_spec.h"

namespace styled_button::bench {

// The caption's font, on both sides: the windows' buttons' own.
inline FontSpec CaptionFont() { return DialogFont(); }

// `look` adds what a pushbutton's own option carries: mouse-over when hot, sunken when down.
inline void DrawPushButtonLoop(benchmark::State& state, int width, int height, const char* caption, QStyle::State look,
                               qreal ratio = 1) {
  QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  QStyleOptionButton option;
  option.rect = QRect(0, 0, width, height);
  option.text = QString::fromUtf8(caption);
  option.state = QStyle::State_Enabled | look;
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

}  // namespace styled_button::bench
