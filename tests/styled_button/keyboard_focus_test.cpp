// The keyboard focus shows on every style, the moment the button gets it: the painter's
// own mark, or the dotted rectangle where the painter marks none. Without the focus, and
// where the user cannot be typing into it, the face is exactly the painter's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/button_script.h"
#include "support/face_check.h"

namespace styled_button {
namespace {

using namespace testing;

// A theme that paints every state in a color of its own, so a focused face can differ.
class StateColoredTheme : public FakeThemeEngine {
 public:
  void DrawBackground(RasterSurface& s, std::string_view, int, int state, const Rect& r, const Rect&) override {
    s.FillRect(r, 0x203040 + 0x101010 * static_cast<Color>(state));
  }
};

bool SamePixels(const RasterSurface& a, const RasterSurface& b) {
  const std::size_t words = static_cast<std::size_t>(a.PixelWidth()) * static_cast<std::size_t>(a.PixelHeight());
  return a.PixelWidth() == b.PixelWidth() && a.PixelHeight() == b.PixelHeight() &&
         std::equal(a.Bits(), a.Bits() + words, b.Bits());
}

RasterSurface Face(const Look& look, ThemeEngine* theme = nullptr) {
  PaintFixture f;
  PaintLook(f, look, theme);
  return f.surface;
}

// A new button of the style: the focus rectangle as the style's defaults set it.
Look NewButton(int style, int state) {
  return {.style = style,
          .state = state,
          .scheme = SchemeBlue,
          .focusRect = style == StyleRaised || style == StyleThinRaised || style == StyleTopFade,
          .w = 60,
          .h = 25};
}

TEST(KeyboardFocus, EveryStyleInEveryLookShowsIt) {
  StateColoredTheme theme;
  for (int style = 0; style < kStyleCount; ++style) {
    for (int state : {StateNormal, StateHot, StateDown}) {
      Look look = NewButton(style, state);
      const RasterSurface without = Face(look, &theme);
      look.focused = true;
      EXPECT_FALSE(SamePixels(Face(look, &theme), without)) << "style " << style << ", paint state " << state;
    }
  }
}

TEST(KeyboardFocus, WarmBandsKeepTheirFaceAndGainTheDottedRectangle) {
  for (int state : {StateNormal, StateHot, StateDown}) {
    Look look = NewButton(StyleWarmBands, state);
    RasterSurface expected = Face(look);
    expected.DrawFocusRect({3, 3, look.w - 3, look.h - 3});
    look.focused = true;
    const std::string name = "warm_bands_focused_state_" + std::to_string(state);
    EXPECT_EQ(CompareSurfaces(Face(look), expected, name), "") << name;
  }
}

TEST(KeyboardFocus, NoMarkWhereTheUserCannotBeTypingIntoTheButton) {
  struct Case {
    const char* name;
    Look look;
  };
  const Case cases[] = {
      {"inactive window", {.style = StyleWarmBands, .active = false, .w = 60, .h = 25}},
      {"form designer", {.style = StyleWarmBands, .userMode = false, .w = 60, .h = 25}},
      {"disabled", {.style = StyleWarmBands, .enabled = false, .w = 60, .h = 25}},
  };
  for (const Case& c : cases) {
    Look look = c.look;
    const RasterSurface without = Face(look);
    look.focused = true;
    EXPECT_TRUE(SamePixels(Face(look), without)) << c.name;
  }
}

TEST(KeyboardFocus, GettingTheFocusRepaintsAndLosingItRestoresTheFace) {
  styled_button_test::Control control(ModePush, 0x1000, [](auto&, PropertyBag& bag) { bag.Write("ButtonStyle", 8); });
  KovaButton& button = *control.button;
  button.Record().ContainerActive = true;
  button.Repaint();
  const RasterSurface before = button.Surface();
  control.host.ClearCalls();
  button.OnGotFocus();
  EXPECT_EQ(control.host.Repaints(), 1);
  EXPECT_FALSE(SamePixels(button.Surface(), before));
  button.OnLostFocus();
  EXPECT_TRUE(SamePixels(button.Surface(), before));
}

}  // namespace
}  // namespace styled_button
