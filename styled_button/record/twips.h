// Twips, the unit stored layouts and the control's size are kept in, and the
// one conversion to logical pixels that every host and window uses.
#pragma once

namespace styled_button {

inline constexpr int kTwipsPerPixel = 15;

// To the nearest pixel. The stored layouts were drawn on a 15-twip grid and
// convert exactly; a hand-edited value lands on the closest pixel, half a
// pixel off at most, and a pixel size read back as twips converts to itself.
// The control's smallest size, 220 twips, becomes 15 pixels: not below what
// was asked. A whole count of twips is never halfway between two pixels (15
// is odd), so no tie rule is needed, and integer arithmetic keeps the result
// independent of the floating-point rounding mode.
constexpr int TwipsToPixels(int twips) {
  const int whole = twips / kTwipsPerPixel;
  const int rest = twips % kTwipsPerPixel;  // has the sign of twips
  if (rest > kTwipsPerPixel / 2) return whole + 1;
  if (rest < -(kTwipsPerPixel / 2)) return whole - 1;
  return whole;
}

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// The control's smallest side: a host that sizes it smaller is told to grow
// it to this.
inline constexpr int kMinimumSizeTwips = 220;
constexpr int ControlSideTwips(int twips) { return twips < kMinimumSizeTwips ? kMinimumSizeTwips : twips; }
// A side of `pixels` as the control sizes itself: 8 pixels grow to 15.
constexpr int ControlSidePixels(int pixels) { return TwipsToPixels(ControlSideTwips(PixelsToTwips(pixels))); }

}  // namespace styled_button
