// Everything that sets one ButtonStyle apart, in one row of one table: its painter,
// the defaults it brings, its window shape and how it moves its content. A new style
// is its painter's file and its row; a style without a row does not compile.
#pragma once

#include <optional>

#include "styled_button/drawing/paint_context.h"
#include "styled_button/record/button_record.h"
#include "styled_button/record/color.h"

namespace styled_button {

// A scheme's default BackColor, shifted where the scheme derives it from a darker base.
struct SchemeColor {
  Color base = 0;
  float shift = 0.0f;
};

// The BackColor a style takes when it or its scheme is chosen.
struct StyleBackColors {
  bool buttonFace = false;              // every scheme takes the system button face
  std::optional<SchemeColor> blue{};    // nothing: BackColor kept
  std::optional<SchemeColor> olive{};   // nothing: BackColor kept
  std::optional<SchemeColor> silver{};  // nothing: BackColor kept; the custom scheme always keeps it

  // The color for the scheme, nothing where BackColor is kept.
  std::optional<SchemeColor> ForScheme(int scheme) const;
};

inline constexpr int kSchemeKept = -1;

struct StyleRow {
  // Every field has a value, so a row names only what sets its style apart; the
  // table's checks refuse a row without its style, name or painter.
  ButtonStyleValue style{};    // the row's own style: a row out of its place does not compile
  const char* name = nullptr;  // as the gallery labels the row
  Painter painter = nullptr;

  // --- chosen: the defaults the style brings --------------------------------------------
  int startScheme = kSchemeKept;  // the ColorScheme it starts with
  StyleBackColors back{};
  bool showFocusRect = false;
  bool picturePushOnHover = false;
  // A BackColor of one's own turns the scheme custom, except where the face paints
  // straight from BackColor in every scheme.
  bool ownBackColorMeansCustom = true;

  // --- window shape -------------------------------------------------------------------------
  int corner = 0;                     // the rounded corner's ellipse; 0 is the plain rectangle
  bool cornerPixelShowsShape = true;  // false where the theme or the painter's colors decide it

  // --- content ---------------------------------------------------------------------------------
  bool contentSinksWhenDown = false;  // caption, picture and symbol move by one pixel when pressed
  bool symbolSinksFurther = false;    // and the drop-down symbol by one more
  int captionInset = 0;               // the caption kept this far inside the face's edges; 0: not kept

  // --- painting -----------------------------------------------------------------------------
  bool ownCheckedLook = false;  // draws its own checked look rather than its down face
  // Drawn by the desktop's theme; without themes it becomes the scheme-framed style in blue.
  bool drawnByTheme = false;
  bool marksFocus = false;  // a focused button in an active window looks unlike one at rest
};

// The row of a ButtonStyle value; a style beyond the table gets a row without a painter
// (the face stays cleared) that changes nothing.
const StyleRow& StyleRowOf(int style);

}  // namespace styled_button
