/*
 * Checks for each style which looks change the window region when the style's painter runs. Every
 * case paints the look first and then calls the painter once more directly, so a change in region
 * generation shows the painter itself reshaped. The table holds that no style reshapes when hot or
 * pressed, that Flat and WarmBands never reshape, and that only some styles reshape when disabled.
 */
#include <gtest/gtest.h>

#include "styled_button/painters/style_table.h"
#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

// Which looks reshape the window: painters call the window shape only in some branches.
TEST(Painters, WindowShapeOnlyWhereTheStyleReshapes) {
  struct Case {
    int style;
    bool atRest, hot, pressed, disabledAtRest;
  };
  const Case cases[] = {
      {StyleRaised, true, false, false, false},       {StyleThinRaised, true, false, false, false},
      {StyleSchemeFramed, true, false, false, true},  {StyleSoftPanel, true, false, false, true},
      {StyleFlat, false, false, false, false},        {StyleHalfGloss, true, false, false, true},
      {StyleGreyLines, true, false, false, true},     {StyleHoverPanel, true, false, false, false},
      {StyleWarmBands, false, false, false, false},   {StyleTopFade, true, false, false, true},
      {StyleTopHighlight, true, false, false, false}, {StyleHoverRaised, true, false, false, false},
      {StyleHoverThin, true, false, false, false},
  };
  for (const Case& c : cases) {
    const struct {
      Look look;
      bool reshapes;
    } looks[] = {
        {{.style = c.style}, c.atRest},
        {{.style = c.style, .state = StateHot}, c.hot},
        {{.style = c.style, .state = StateDown}, c.pressed},
        {{.style = c.style, .enabled = false}, c.disabledAtRest},
    };
    for (const auto& l : looks) {
      PaintFixture f;
      PaintLook(f, l.look);
      // Read after the first paint so only the direct painter call below is counted.
      const unsigned before = f.surface.RegionGeneration();
      PaintContext ctx = f.Context();
      // The visual state is gathered from the same context the painter receives.
      StyleRowOf(c.style).painter(ctx, GatherVisualState(ctx));
      EXPECT_EQ(f.surface.RegionGeneration() != before, l.reshapes)
          << "style " << c.style << " state " << l.look.state << " enabled " << l.look.enabled;
    }
  }
}

}  // namespace
}  // namespace styled_button
