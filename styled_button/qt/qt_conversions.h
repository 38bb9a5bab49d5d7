// Between the control's plain values and Qt's: colors, fonts, pictures, keys.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <Qt>

#include "platform/system_colors.h"
#include "styled_button/record/color.h"
#include "styled_button/record/font_spec.h"
#include "styled_button/record/picture.h"

namespace styled_button {

QColor ToQColor(Color rgb);
// A color or system-color reference as RGB; what cannot be resolved shows black.
Color ResolveForQt(const platform::SystemColors& colors, Color color);

QFont ToQFont(const FontSpec& font);
FontSpec FromQFont(const QFont& font);

QImage ToQImage(const Picture& picture);

// The control's key codes (13 Enter, 32 Space, 37-40 arrows, 65-90 letters...), 0 for others.
std::int16_t KeyCodeOf(int qt_key);
// The handlers' Shift argument.
std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers);
// The mouse handlers' Button argument.
std::int16_t MouseButtonsOf(Qt::MouseButtons buttons);

}  // namespace styled_button
