// Styles 0, 1, 11 and 12: faces built from the system's 3-D edges over B.
#include <optional>

#include "styled_button/painters/draw_content.h"
#include "styled_button/painters/paint_steps.h"
#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

// How the face looks pressed (not checked).
enum class PressedLook {
  BlackFrame,  // black border with a grey ring inside it
  LitFrame,    // white right and bottom, grey-text top and left
  Sunken,      // the two-pixel sunken edge
};

// What sets the four edge styles apart.
struct EdgeStyle {
  std::optional<EdgeKind> restEdge;  // at rest, and disabled
  EdgeKind hotEdge;
  PressedLook pressed;
  bool sunkenWhenChecked;
  int focusInset;
  bool defaultMark;           // the black outer frame of the focused or default button
  bool focusRingWhenChecked;  // the focus ring stays visible on a checked button
};

constexpr Color kPressedRing = 0x99A8AC;

constexpr EdgeStyle kRaised{EdgeKind::Raised, EdgeKind::Raised, PressedLook::BlackFrame, true, 4, true, true};
constexpr EdgeStyle kThinRaised{
    EdgeKind::RaisedInner, EdgeKind::RaisedInner, PressedLook::LitFrame, true, 3, false, false};
constexpr EdgeStyle kHoverRaised{std::nullopt, EdgeKind::Raised, PressedLook::Sunken, true, 4, false, false};
constexpr EdgeStyle kHoverThin{std::nullopt, EdgeKind::RaisedInner, PressedLook::LitFrame, false, 3, false, false};

void DrawEdgeOverFace(PaintContext& ctx, const VisualState& v, EdgeKind edge) {
  ctx.surface.DrawEdge({0, 0, v.W, v.H}, edge, ctx.colors);
}

void PaintDisabledEdge(PaintContext& ctx, const VisualState& v, const EdgeStyle& look) {
  // no fill: the cleared surface shows through
  if (look.restEdge) DrawEdgeOverFace(ctx, v, *look.restEdge);
  DrawContent(ctx);
}

void PaintCheckedEdge(PaintContext& ctx, const VisualState& v, const EdgeStyle& look) {
  FillFace(ctx, v, ShiftChannels(v.back, 0.02f));
  DrawContent(ctx);
  if (!look.sunkenWhenChecked) return;
  DrawEdgeOverFace(ctx, v, EdgeKind::Sunken);
  if (look.focusRingWhenChecked && v.showFocusRect && v.hasFocus) {
    FrameBox(ctx.surface, 4, 4, v.W - 7, v.H - 7, SystemRgb(ctx, platform::kColorAppWorkspace));
    NoteFocusMark(ctx);
  }
}

void PaintPressedFrame(PaintContext& ctx, const VisualState& v, PressedLook pressed) {
  switch (pressed) {
    case PressedLook::BlackFrame:
      FrameBox(ctx.surface, 1, 1, v.W - 2, v.H - 2, kPressedRing);
      PaintBorder(ctx, v, 0x000000);
      break;
    case PressedLook::LitFrame:
      // the grey frame reaches one pixel past the face, so only its top and left show
      PaintBorder(ctx, v, 0xFFFFFF);
      FrameBox(ctx.surface, 0, 0, v.W + 1, v.H + 1, SystemRgb(ctx, platform::kColorGrayText));
      break;
    case PressedLook::Sunken: DrawEdgeOverFace(ctx, v, EdgeKind::Sunken); break;
  }
}

void PaintEdgeFace(PaintContext& ctx, const VisualState& v, const EdgeStyle& look) {
  switch (v.paintState) {
    case StateNormal:
      ApplyShape(ctx);
      FillFace(ctx, v, v.back);
      DrawContent(ctx);
      if (look.restEdge) DrawEdgeOverFace(ctx, v, *look.restEdge);
      break;
    case StateHot:
      FillFace(ctx, v, v.back);
      DrawContent(ctx);
      DrawEdgeOverFace(ctx, v, look.hotEdge);
      break;
    case StateDown:
      FillFace(ctx, v, v.back);
      DrawContent(ctx);
      PaintPressedFrame(ctx, v, look.pressed);
      break;
    default: break;
  }
}

// The focus rectangle and the default-button frame, on a focused or default button.
void PaintEdgeMarks(PaintContext& ctx, const VisualState& v, const EdgeStyle& look) {
  if (!FocusedOrDefault(v)) return;
  // not in a form designer, and only while the window is the active one
  if (v.showFocusRect && v.userMode && v.containerActive) FocusRectInset(ctx, v, look.focusInset);
  if (!look.defaultMark || v.paintState == StateDown) return;
  // default-button frame: the raised edge pulled in by one pixel, ringed in black
  ctx.surface.DrawEdge({0, 0, v.W - 1, v.H - 1}, EdgeKind::Raised, ctx.colors);
  FrameBox(ctx.surface, 0, 0, v.W - 1, v.H - 1, SystemRgb(ctx, platform::kColorAppWorkspace));
  PaintBorder(ctx, v, 0x000000);
  NoteFocusMark(ctx);
}

void PaintSystemEdge(PaintContext& ctx, const VisualState& v, const EdgeStyle& look) {
  if (!v.enabled) {
    PaintDisabledEdge(ctx, v, look);
    return;
  }
  if (v.checked) {
    PaintCheckedEdge(ctx, v, look);
    return;
  }
  PaintEdgeFace(ctx, v, look);
  PaintEdgeMarks(ctx, v, look);
}

}  // namespace

void PaintRaised(PaintContext& ctx, const VisualState& v) { PaintSystemEdge(ctx, v, kRaised); }
void PaintThinRaised(PaintContext& ctx, const VisualState& v) { PaintSystemEdge(ctx, v, kThinRaised); }
void PaintHoverRaised(PaintContext& ctx, const VisualState& v) { PaintSystemEdge(ctx, v, kHoverRaised); }
void PaintHoverThin(PaintContext& ctx, const VisualState& v) { PaintSystemEdge(ctx, v, kHoverThin); }

}  // namespace styled_button
