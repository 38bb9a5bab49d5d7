// How well one color reads on another, measured as the accessibility guidelines do:
// the ratio of relative luminances, from 1 (same) to 21 (black on white).
#pragma once

#include <cstdint>

namespace platform {

// The ratio body text needs to count as readable.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance (0..1) of a 0x00BBGGRR color.
double RelativeLuminance(std::uint32_t rgb);

double ContrastRatio(std::uint32_t a, std::uint32_t b);

// `text` where it reads on `back`; otherwise black or white, whichever reads better
// (one of them always reaches the readable ratio).
std::uint32_t ReadableTextColor(std::uint32_t text, std::uint32_t back);

}  // namespace platform
