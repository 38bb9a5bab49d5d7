// Painting one look of a button and checking its face against a table of pixel runs.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "paint_fixture.h"

namespace styled_button::testing {

// The look a face test paints: style, paint state and the inputs painters read.
struct Look {
  int style = StyleRaised;
  int state = StateNormal;
  int scheme = SchemeCustom;
  Color back = 0xA0B0C0;
  bool enabled = true;
  bool checked = false;  // a toggle button with Value True
  bool focused = false;
  bool defaultButton = false;
  bool active = true;  // the container window is the active one
  bool focusRect = false;
  bool pointerOver = false;
  bool held = false;
  bool userMode = true;
  int w = 20;
  int h = 10;
};

// The color the surface is cleared to before each face: a face that leaves a pixel unpainted shows it.
inline constexpr Color kCleared = 0x123456;

// Sets up the fixture's record for the look, without a caption, and repaints the whole face.
void PaintLook(PaintFixture& f, const Look& look, ThemeEngine* theme = nullptr);

// Every pixel of (x1, y1)-(x2, y2), both corners included, shows color.
struct PixelRun {
  int x1, y1, x2, y2;
  Color color;
};

// Checks the runs in order (a later run wins where two overlap). On a difference writes the
// actual image and the expected one (the actual with the runs painted in) as name.*.ppm and
// returns a description; returns an empty string when every pixel matches.
std::string CheckRuns(const RasterSurface& actual, std::span<const PixelRun> runs, const std::string& name);

// One look and what its face must show.
struct FaceCase {
  const char* name;  // also names the images written on a failure
  Look look;
  std::vector<PixelRun> runs;
};

// Paints each case on a fresh fixture and expects its runs.
void CheckFaces(const std::vector<FaceCase>& cases, ThemeEngine* theme = nullptr);

// Color of a pixel that the focus rectangle inverted.
constexpr Color Inverted(Color c) { return c ^ 0xFFFFFF; }

}  // namespace styled_button::testing
