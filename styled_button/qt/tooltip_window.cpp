#include "styled_button/qt/tooltip_window.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <array>

#include "platform/color_contrast.h"

namespace styled_button {

namespace {

constexpr int kShadow = 4;       // drop shadow below and right of the body
constexpr int kPadding = 5;      // between the border and the content
constexpr int kStemHeight = 12;  // a balloon's stem, above the body
constexpr int kStemWidth = 14;
constexpr int kStemOffset = 14;   // from the body's leading edge to the stem
constexpr int kCornerRadius = 6;  // a balloon's corners
constexpr int kIconSize = 16;
constexpr int kIconGap = 5;
constexpr int kTitleGap = 3;
constexpr int kCursorHeight = 20;  // the tooltip opens below the pointer
constexpr unsigned kTextFlags = Qt::TextWordWrap | Qt::TextExpandTabs;

// Icon 1 information, 2 warning, 3 error; 0 and anything else none.
constexpr std::array<QStyle::StandardPixmap, 3> kIcons = {QStyle::SP_MessageBoxInformation,
                                                          QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical};

bool HasIcon(int icon) { return icon >= 1 && icon <= static_cast<int>(kIcons.size()); }

QColor FromColorValue(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Color ToColorValue(const QColor& c) {
  return static_cast<Color>(c.red()) | (static_cast<Color>(c.green()) << 8) | (static_cast<Color>(c.blue()) << 16);
}

QFont TitleFont(QFont font) {
  font.setBold(true);
  return font;
}

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

TooltipWindow::TooltipWindow(QWidget* surface, const TooltipSpec& wanted, bool translucent)
    : QWidget(surface, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      surface_(surface),
      title_(FromUtf8(wanted.title)),
      text_(FromUtf8(wanted.text)),
      icon_(HasIcon(wanted.icon) ? wanted.icon : 0),
      balloon_(wanted.balloon),
      translucent_(translucent),
      shadow_(wanted.drop_shadow && translucent) {
  if (translucent_) setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setLayoutDirection(wanted.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  setFont(QToolTip::font());
  const QPalette desktop = QToolTip::palette();
  background_ = wanted.back_color ? FromColorValue(*wanted.back_color) : desktop.color(QPalette::ToolTipBase);
  foreground_ = desktop.color(QPalette::ToolTipText);
  // A back color of the button's own pairs with the desktop's text color, which a dark
  // desktop makes light: the text turns black or white where it would not read.
  if (wanted.back_color) {
    foreground_ = FromColorValue(platform::ReadableTextColor(ToColorValue(foreground_), *wanted.back_color));
  }
  LayOut(wanted.max_width);

  wake_up_.setSingleShot(true);
  wake_up_.setInterval(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, this));
  connect(&wake_up_, &QTimer::timeout, this, &TooltipWindow::showAtPointer);
  if (surface_ != nullptr) surface_->installEventFilter(this);
  // Made as the pointer comes over the surface: the wait starts now.
  Wait();
}

QWidget* MakeTooltipWindow(QWidget* surface, const TooltipSpec& wanted) { return new TooltipWindow(surface, wanted); }

// --- layout ------------------------------------------------------------------------------------------

void TooltipWindow::LayOut(int max_width) {
  const QFontMetrics text_metrics(font());
  const QFontMetrics title_metrics(TitleFont(font()));
  // Longer lines wrap at the maximum width; the text's own line breaks stay.
  const QRect text_size =
      text_.isEmpty() ? QRect() : text_metrics.boundingRect(QRect(0, 0, max_width, 1 << 20), kTextFlags, text_);
  const bool title_line = !title_.isEmpty() || icon_ != 0;
  const int icon_width = icon_ != 0 ? kIconSize + kIconGap : 0;
  const int title_width = title_line ? icon_width + title_metrics.horizontalAdvance(title_) : 0;
  const int title_height = title_line ? std::max(icon_ != 0 ? kIconSize : 0, title_metrics.height()) : 0;
  const int gap = title_line && !text_.isEmpty() ? kTitleGap : 0;

  const int content_width = std::max(title_width, text_size.width());
  const int content_height = title_height + gap + text_size.height();
  const int top = balloon_ ? kStemHeight : 0;
  body_ = QRect(0, top, content_width + 2 * kPadding + 2, content_height + 2 * kPadding + 2);
  const QPoint origin = body_.topLeft() + QPoint(kPadding + 1, kPadding + 1);
  icon_rect_ =
      icon_ != 0 ? QRect(origin + QPoint(0, (title_height - kIconSize) / 2), QSize(kIconSize, kIconSize)) : QRect();
  title_rect_ =
      title_line ? QRect(origin + QPoint(icon_width, 0), QSize(content_width - icon_width, title_height)) : QRect();
  text_rect_ = QRect(origin + QPoint(0, title_height + gap), QSize(content_width, text_size.height()));
  const int shadow = shadow_ ? kShadow : 0;
  setFixedSize(body_.right() + 1 + shadow, body_.bottom() + 1 + shadow);
  // Opaque, the balloon's corners and the space beside its stem are cut away instead.
  if (!translucent_ && balloon_) setMask(ShapeMask());
}

// Every pixel the shape's fill and outline paint, as painted without smoothing.
QBitmap TooltipWindow::ShapeMask() const {
  QBitmap mask(size());
  mask.fill(Qt::color0);
  QPainter painter(&mask);
  painter.setPen(Qt::color1);
  painter.setBrush(Qt::color1);
  painter.drawPath(Shape());
  return mask;
}

// Places a rectangle for the layout direction: right to left mirrors it in the body.
QRect TooltipWindow::Visual(const QRect& r) const { return QStyle::visualRect(layoutDirection(), body_, r); }

// --- showing and hiding --------------------------------------------------------------------------------

void TooltipWindow::Wait() {
  if (!isVisible()) wake_up_.start();
}

void TooltipWindow::Dismiss() {
  wake_up_.stop();
  hide();
}

void TooltipWindow::showAtPointer() {
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  const QPoint anchor = QCursor::pos() + QPoint(0, kCursorHeight);
  // A balloon's stem points at the pointer; a rectangle starts there.
  const int lead = balloon_ ? kStemOffset + kStemWidth / 2 : 0;
  QPoint at(rtl ? anchor.x() - body_.width() + lead : anchor.x() - lead, anchor.y());
  if (const QScreen* screen = QGuiApplication::screenAt(anchor)) {
    const QRect room = screen->availableGeometry();
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
  }
  move(at);
  show();
  raise();
}

bool TooltipWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != surface_) return false;
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove: Wait(); break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Hide:
    case QEvent::WindowDeactivate: Dismiss(); break;
    default: break;
  }
  return false;
}

// --- painting --------------------------------------------------------------------------------------------

QPainterPath TooltipWindow::Shape() const {
  QPainterPath shape;
  if (balloon_) {
    const QRectF body = QRectF(body_).adjusted(0.5, 0.5, -0.5, -0.5);
    shape.addRoundedRect(body, kCornerRadius, kCornerRadius);
    const QRect stem_base = Visual(QRect(body_.left() + kStemOffset, body_.top(), kStemWidth, 1));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPainterPath stem;
    stem.moveTo(stem_base.left(), body.top() + 1);
    stem.lineTo(rtl ? stem_base.right() + 1 : stem_base.left(), 0.5);
    stem.lineTo(stem_base.right() + 1, body.top() + 1);
    stem.closeSubpath();
    shape = shape.united(stem);
  } else {
    shape.addRect(QRectF(body_).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  return shape;
}

void TooltipWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Smooth edges blend with what lies beneath, which only a compositing desktop shows.
  painter.setRenderHint(QPainter::Antialiasing, balloon_ && translucent_);
  const QPainterPath shape = Shape();
  if (!translucent_) painter.fillRect(rect(), background_);

  // shadow
  if (shadow_) {
    for (int step = kShadow; step >= 1; --step) {
      painter.fillPath(shape.translated(step, step), QColor(0, 0, 0, 18 * (kShadow + 1 - step)));
    }
  }
  // body and border
  painter.fillPath(shape, background_);
  painter.setPen(foreground_);
  painter.drawPath(shape);

  // title line
  const Qt::Alignment leading = Qt::AlignLeading | Qt::AlignVCenter;
  if (icon_ != 0) {
    const QIcon icon = style()->standardIcon(kIcons[static_cast<std::size_t>(icon_ - 1)], nullptr, this);
    icon.paint(&painter, Visual(icon_rect_));
  }
  if (!title_.isEmpty()) {
    painter.setFont(TitleFont(font()));
    painter.drawText(Visual(title_rect_), static_cast<int>(QStyle::visualAlignment(layoutDirection(), leading)),
                     title_);
  }
  // text
  painter.setFont(font());
  painter.setLayoutDirection(layoutDirection());
  const Qt::Alignment text_align = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignTop);
  painter.drawText(Visual(text_rect_), static_cast<int>(text_align | kTextFlags), text_);
}

}  // namespace styled_button
