/*
 * Channel arithmetic on RGB colors: looking up system colors in the platform table, brightening or
 * darkening by a fraction of 255, and averaging, all rounded through RoundEven.
 */
#include "styled_button/drawing/color_arithmetic.h"

#include <cmath>

namespace styled_button {

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

Color ResolveColor(const platform::SystemColors& colors, Color c) {
  const auto rgb = colors.Resolve(static_cast<std::uint32_t>(c));
  return rgb ? static_cast<Color>(*rgb) : kNoColor;
}

Color ShiftChannels(Color c, float f) {
  const double amount = static_cast<double>(f) * 255.0;
  const auto shift = [&](int ch) {
    const int v = RoundEven(ch + amount);
    // Only the sign of f picks the clamp. With f = 0.1, channel 240 becomes about 265.5, rounds to
    // 266 and is clamped to 255.
    if (f > 0) return v > 255 ? 255 : v;
    return v < 0 ? 0 : v;
  };
  const Channels ch = SplitChannels(c);
  return JoinChannels(shift(ch.r), shift(ch.g), shift(ch.b));
}

Color AverageColors(Color c1, Color c2) {
  const Channels a = SplitChannels(c1);
  const Channels b = SplitChannels(c2);
  const auto mean = [](int x, int y) { return RoundEven((x + y) / 2.0); };
  return JoinChannels(mean(a.r, b.r), mean(a.g, b.g), mean(a.b, b.b));
}

}  // namespace styled_button
