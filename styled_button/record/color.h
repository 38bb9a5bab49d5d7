// Colors of the button control: 0x00BBGGRR values (red in the low byte). A value
// 0x800000nn names system color nn and is resolved before use; -1 means no color.
// Signed on purpose: a channel split of -1 must read R = 255, G = 0, B = 0.
#pragma once

#include <cstdint>

namespace styled_button {

using Color = std::int32_t;

inline constexpr Color kNoColor = -1;

// The color value that names system color `index`.
constexpr Color SystemColor(int index) { return static_cast<Color>(0x80000000u + static_cast<std::uint32_t>(index)); }

struct Channels {
  int r = 0;
  int g = 0;
  int b = 0;
};

// Channel split with truncating division, exactly as the painters' arithmetic reads it.
constexpr Channels SplitChannels(Color c) { return {c & 0xFF, (c / 256) & 0xFF, (c / 65536) & 0xFF}; }

constexpr Color JoinChannels(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr Color JoinChannels(const Channels& ch) { return JoinChannels(ch.r, ch.g, ch.b); }

// Surface pixels are 0xFFRRGGBB words (the layout a 32-bit RGB image uses in memory).
constexpr std::uint32_t ToPixel(Color c) {
  const auto u = static_cast<std::uint32_t>(c);
  return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
}

constexpr Color FromPixel(std::uint32_t p) {
  return static_cast<Color>(((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16));
}

}  // namespace styled_button
