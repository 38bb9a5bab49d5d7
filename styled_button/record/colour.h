// Colours of the button control: 0x00BBGGRR values (red in the low byte). A value
// 0x800000nn names system colour nn and is resolved before use; -1 means no colour.
// Signed on purpose: a channel split of -1 must read R = 255, G = 0, B = 0.
#pragma once

#include <cstdint>

namespace styled_button {

using Colour = std::int32_t;

inline constexpr Colour kNoColour = -1;

// The colour value that names system colour `index`.
constexpr Colour SystemColour(int index) {
  return static_cast<Colour>(0x80000000u + static_cast<std::uint32_t>(index));
}

struct Channels {
  int r = 0;
  int g = 0;
  int b = 0;
};

// Channel split with truncating division, exactly as the painters' arithmetic reads it.
constexpr Channels SplitChannels(Colour c) { return {c & 0xFF, (c / 256) & 0xFF, (c / 65536) & 0xFF}; }

constexpr Colour JoinChannels(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr Colour JoinChannels(const Channels& ch) { return JoinChannels(ch.r, ch.g, ch.b); }

// Surface pixels are 0xFFRRGGBB words (the layout a 32-bit RGB image uses in memory).
constexpr std::uint32_t ToPixel(Colour c) {
  const auto u = static_cast<std::uint32_t>(c);
  return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
}

constexpr Colour FromPixel(std::uint32_t p) {
  return static_cast<Colour>(((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16));
}

}  // namespace styled_button
