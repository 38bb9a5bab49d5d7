// The button's own tooltip: a small top-level window owned by the surface,
// rectangular or a balloon with a stem, with an optional title line and icon,
// text wrapped at a maximum width with its line breaks kept, and a drop shadow.
// It watches the surface itself: it shows after the desktop's hover delay while
// the pointer rests there, and hides when the pointer leaves or presses.
#pragma once

#include <QBitmap>
#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "styled_button/control/control_host.h"
#include "styled_button/qt/desktop_compositor.h"

namespace styled_button {

class TooltipWindow final : public QWidget {
  Q_OBJECT

 public:
  // `translucent`: the shadow and the balloon's corners may show what lies beneath, which
  // takes a compositing desktop; without one the tooltip is opaque, shaped by its mask.
  TooltipWindow(QWidget* surface, const TooltipSpec& wanted, bool translucent = DesktopComposites());

  QString title() const { return title_; }
  QString text() const { return text_; }
  int icon() const { return icon_; }
  bool isBalloon() const { return balloon_; }
  QColor backgroundColor() const { return background_; }
  // The body (without stem and shadow) and the text's place in it, in window pixels.
  QRect bodyRect() const { return body_; }
  QRect textRect() const { return text_rect_; }
  // Runs from a hover over the surface until the tooltip shows.
  const QTimer& wakeUpTimer() const { return wake_up_; }

  // What the wake-up timer does: shows the tooltip by the pointer.
  void showAtPointer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void LayOut(int max_width);
  void Wait();
  void Dismiss();
  QRect Visual(const QRect& r) const;
  QPainterPath Shape() const;
  QBitmap ShapeMask() const;

  QWidget* surface_;
  QString title_;
  QString text_;
  int icon_ = 0;
  bool balloon_ = false;
  bool translucent_ = true;
  bool shadow_ = true;
  QColor background_;
  QColor foreground_;
  QRect body_;
  QRect icon_rect_;
  QRect title_rect_;
  QRect text_rect_;
  QTimer wake_up_;
};

// The surface's tooltip window for `wanted`, as the button's host makes it.
QWidget* MakeTooltipWindow(QWidget* surface, const TooltipSpec& wanted);

}  // namespace styled_button
