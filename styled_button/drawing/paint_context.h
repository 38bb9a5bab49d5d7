// What a painter draws with, and the one look-state struct every painter receives.
#pragma once

#include "platform/system_colors.h"
#include "styled_button/drawing/raster_surface.h"
#include "styled_button/drawing/text_engine.h"
#include "styled_button/drawing/theme_engine.h"
#include "styled_button/record/button_record.h"
#include "styled_button/record/color.h"

namespace styled_button {

struct PaintContext {
  ButtonRecord& record;
  RasterSurface& surface;
  TextEngine& text;
  ThemeEngine* theme;  // null where the desktop offers no themes at all
  const platform::SystemColors& colors;
  bool userMode = true;  // the host's ambient UserMode: False while a form designer shows the control
  // Set by a painter that drew a mark of the focused (or default) button in this redraw.
  bool focusMarked = false;
};

// The look a painter draws, gathered once per redraw from the record.
struct VisualState {
  int paintState = StateNormal;  // StateNormal, StateHot, StateDown (or a stray value)
  int style = 0;
  int scheme = 0;
  bool enabled = false;
  bool checked = false;  // Mode is not ModePush and Value is True
  bool pointerOver = false;
  bool buttonHeld = false;
  bool hasFocus = false;
  bool defaultButton = false;
  bool containerActive = false;
  bool showFocusRect = false;
  bool userMode = true;
  Color back = 0;  // B: BackColor resolved to RGB (or -1)
  int W = 0;
  int H = 0;
};

using Painter = void (*)(PaintContext& ctx, const VisualState& state);

// The look of the record as it stands, with B resolved.
VisualState GatherVisualState(const PaintContext& ctx);

}  // namespace styled_button
