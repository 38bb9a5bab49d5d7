// The one conversion from twips to pixels, used by the layouts and the
// control's host alike.
#include <gtest/gtest.h>

#include "styled_button/record/twips.h"

namespace styled_button {
namespace {

TEST(Twips, FifteenTwipsArePixelRoundingToTheNearest) {
  const struct {
    int twips, pixels;
  } cases[] = {
      {0, 0},
      {15, 1},
      {6975, 465},
      {7, 0},
      {8, 1},
      {22, 1},
      {23, 2},
      {-15, -1},
      {4590, 306},
      {-7, 0},
      {-8, -1},
      {-22, -1},
      {-23, -2},
      // The control's smallest size: not below what it asks for.
      {220, 15},
  };
  for (const auto& c : cases) EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST(Twips, APixelSizeReadBackAsTwipsConvertsToItself) {
  for (int pixels : {-3, 0, 1, 97, 465}) EXPECT_EQ(TwipsToPixels(PixelsToTwips(pixels)), pixels) << pixels;
}

}  // namespace
}  // namespace styled_button
