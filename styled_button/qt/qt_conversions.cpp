/*
 * Converts between the control's plain values and Qt's: RGB colours, font descriptions, pictures,
 * key codes, and the Shift and Button arguments of the handlers. Each function works on its
 * arguments alone.
 */
#include "styled_button/qt/qt_conversions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "styled_button/control/host_codes.h"
#include "styled_button/drawing/color_arithmetic.h"

namespace styled_button {

QColor ToQColor(Color rgb) {
  const Channels c = SplitChannels(rgb);
  return QColor(c.r, c.g, c.b);
}

Color ResolveForQt(const platform::SystemColors& colors, Color color) {
  const Color rgb = ResolveColor(colors, color);
  // A colour that resolves to kNoColor becomes 0, which shows as black.
  return rgb == kNoColor ? 0 : rgb;
}

QFont ToQFont(const FontSpec& font) {
  QFont q(QString::fromStdString(font.faceName));
  // A pixel cell height wins over a point size, and with neither set the font keeps Qt's default
  // size.
  if (font.cellHeightPixels > 0) {
    q.setPixelSize(font.cellHeightPixels);
  } else if (font.sizePoints > 0) {
    q.setPointSizeF(font.sizePoints);
  }
  // Weights are clamped to Qt's range of 1 to 1000, and a weight of zero or less leaves the
  // default weight.
  if (font.weight > 0) q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  q.setStrikeOut(font.strikeThrough);
  return q;
}

FontSpec FromQFont(const QFont& font) {
  FontSpec wanted;
  wanted.faceName = font.family().toStdString();
  // QFont reports a point size of -1 when its size was set in pixels, so only one of the two sizes
  // is filled. For example, a 12 pt font gives sizePoints 12 and cellHeightPixels 0.
  wanted.sizePoints = font.pointSizeF() > 0 ? font.pointSizeF() : 0.0;
  wanted.cellHeightPixels = font.pointSizeF() > 0 ? 0 : font.pixelSize();
  wanted.weight = static_cast<int>(font.weight());
  wanted.italic = font.italic();
  wanted.underline = font.underline();
  wanted.strikeThrough = font.strikeOut();
  return wanted;
}

QImage ToQImage(const Picture& picture) {
  if (!picture.IsSet() || picture.width <= 0 || picture.height <= 0) return {};
  // Icons always keep their alpha. Other pictures without alpha get their top byte forced to 0xFF,
  // which RGB32 expects.
  const bool alpha = picture.hasAlpha || picture.kind == PictureKind::Icon;
  QImage image(picture.width, picture.height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) line[x] = alpha ? picture.At(x, y) : (picture.At(x, y) | 0xFF000000u);
  }
  return image;
}

std::int16_t KeyCodeOf(int qt_key) {
  // Qt's codes for A-Z and 0-9 are their ASCII values (Key_A is 65), so they pass through
  // unchanged.
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) {
    return static_cast<std::int16_t>(qt_key);
  }
  // F1 maps to 112 and the rest follow in order, so F5 gives 116 and F24 gives 135.
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return static_cast<std::int16_t>(112 + (qt_key - Qt::Key_F1));
  static constexpr std::array<std::pair<int, std::int16_t>, 20> kKeys = {{
      {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
      {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},  {Qt::Key_Escape, 27},
      {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},
      {Qt::Key_Left, 37},     {Qt::Key_Up, 38},      {Qt::Key_Right, 39},    {Qt::Key_Down, 40},   {Qt::Key_Delete, 46},
  }};
  // Tab and Backtab both give 9, and Return and Enter both give 13.
  const auto it = std::ranges::find(kKeys, qt_key, &std::pair<int, std::int16_t>::first);
  if (it != kKeys.end()) return it->second;
  // Insert sits outside the table, and any other key gives 0.
  return qt_key == Qt::Key_Insert ? 45 : 0;
}

std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
  return ShiftArgument(modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
                       modifiers.testFlag(Qt::AltModifier));
}

std::int16_t MouseButtonsOf(Qt::MouseButtons buttons) {
  return ButtonArgument(buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton),
                        buttons.testFlag(Qt::MiddleButton));
}

}  // namespace styled_button
