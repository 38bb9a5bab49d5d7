/*
 * Checks which theme part state the themed style hands to a fake theme engine for each look, and
 * that painting leaves the system button face as the surface background and keeps the record's
 * style. Each case paints once with a fresh engine and fixture, so exactly one drawn state is
 * expected.
 */
#include <gtest/gtest.h>

#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

TEST(PaintThemed, ThemeStateFromLook) {
  struct Case {
    const char* name;
    Look look;
    int themeState;
  };
  // Focus alone only counts as defaulted in an active window; disabled wins over hot and focus;
  // checked draws as pressed; a paint state outside the known ones draws state 0.
  const Case cases[] = {
      {"rest", {.style = StyleThemed}, ThemeNormal},
      {"focused rest in active window", {.style = StyleThemed, .focused = true}, ThemeDefaulted},
      {"focused rest in inactive window", {.style = StyleThemed, .focused = true, .active = false}, ThemeNormal},
      {"default button at rest", {.style = StyleThemed, .defaultButton = true}, ThemeDefaulted},
      {"hot", {.style = StyleThemed, .state = StateHot, .focused = true}, ThemeHot},
      {"pressed", {.style = StyleThemed, .state = StateDown}, ThemePressed},
      {"checked is drawn pressed", {.style = StyleThemed, .checked = true}, ThemePressed},
      {"disabled", {.style = StyleThemed, .state = StateHot, .enabled = false, .focused = true}, ThemeDisabled},
      {"stray paint state", {.style = StyleThemed, .state = 7}, 0},
  };
  for (const Case& c : cases) {
    FakeThemeEngine theme;
    PaintFixture f;
    PaintLook(f, c.look, &theme);
    // Comparing the whole vector also proves the engine was asked to draw once, not once per
    // state.
    EXPECT_EQ(theme.drawnStates, std::vector<int>{c.themeState}) << c.name;
    // later clears show the system button face around the theme's outline
    EXPECT_EQ(f.surface.BackgroundColor(), 0xC8D0D4) << c.name;
    EXPECT_EQ(f.record.ButtonStyle, StyleThemed) << c.name;
  }
}

}  // namespace
}  // namespace styled_button
