/*
 * Paints one button look and checks its face against expected pixel runs. PaintLook fills the
 * fixture's record and calls RepaintFace, CheckRuns builds the expected image by painting runs
 * over a copy of the actual one, and CheckFaces runs both for each case on a fresh fixture.
 */
#include "face_check.h"

#include <gtest/gtest.h>

#include "styled_button/painters/repaint_face.h"

namespace styled_button::testing {

void PaintLook(PaintFixture& f, const Look& look, ThemeEngine* theme) {
  f.surface.Resize(look.w, look.h);
  f.surface.SetBackgroundColor(kCleared);
  ButtonRecord& r = f.record;
  // With the caption cleared, only face painting reaches the surface, so no text blocks mix into
  // the runs.
  r.Caption.clear();
  r.ButtonStyle = look.style;
  r.PaintState = look.state;
  r.ColorScheme = look.scheme;
  r.BackColor = look.back;
  r.Enabled = look.enabled;
  r.Mode = look.checked ? ModeCheck : ModePush;
  r.Value = look.checked;
  r.HasFocus = look.focused;
  r.DefaultButton = look.defaultButton;
  r.ContainerActive = look.active;
  r.ShowFocusRect = look.focusRect;
  r.PointerOver = look.pointerOver;
  r.ButtonHeld = look.held;
  PaintContext ctx = f.Context(theme);
  ctx.userMode = look.userMode;
  RepaintFace(ctx);
}

std::string CheckRuns(const RasterSurface& actual, std::span<const PixelRun> runs, const std::string& name) {
  // Because the expected image starts as a copy of the actual one, pixels that no run covers
  // always match. Only the listed runs are checked, and a run with x2 < x1 or y2 < y1 paints
  // nothing.
  RasterSurface expected = actual;
  for (const PixelRun& run : runs) {
    for (int y = run.y1; y <= run.y2; ++y) {
      for (int x = run.x1; x <= run.x2; ++x) expected.SetPixel(x, y, run.color);
    }
  }
  return CompareSurfaces(actual, expected, name);
}

void CheckFaces(const std::vector<FaceCase>& cases, ThemeEngine* theme) {
  for (const FaceCase& c : cases) {
    PaintFixture f;
    PaintLook(f, c.look, theme);
    EXPECT_EQ(CheckRuns(f.surface, c.runs, c.name), "") << c.name;
  }
}

}  // namespace styled_button::testing
