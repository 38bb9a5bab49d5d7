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
class PushButtonPeer {
 public:
  PushButtonPeer(int width, int height, const char* caption, QStyle::State look, qreal ratio = 1)
      : image_(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32),
        font_(QtTextEngine::DrawingFont(CaptionFont())) {
    image_.setDevicePixelRatio(ratio);
    option_.rect = QRect(0, 0, width, height);
    option_.text = QString::fromUtf8(caption);
    option_.state = QStyle::State_Enabled | look;
    option_.palette = QApplication::palette();
    option_.fontMetrics = QFontMetrics(font_);
  }

  void Draw() {
    image_.fill(Qt::white);
    QPainter painter(&image_);
    painter.setFont(font_);
    QApplication::style()->drawControl(QStyle::CE_PushButton, &option_, &painter, nullptr);
    painter.end();
    benchmark::DoNotOptimize(image_.constBits());
  }

 private:
  QImage image_;
  QFont font_;
  QStyleOptionButton option_;
};

}  // namespace styled_button::bench
