/*
 * Rates how one color reads on another. Each channel of a 0x00BBGGRR value is linearized and
 * weighted into a luminance. Two luminances give a ratio, and a text color that fails the ratio
 * gives way to black or white.
 */
#include "platform/color_contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double Linear(std::uint32_t channel) {
  const double c = static_cast<double>(channel & 0xFF) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(std::uint32_t rgb) {
  // Red is the low byte. White gives 1.0 and black 0.0, so their ratio is 1.05/0.05 = 21.
  return 0.2126 * Linear(rgb) + 0.7152 * Linear(rgb >> 8) + 0.0722 * Linear(rgb >> 16);
}

double ContrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t ReadableTextColor(std::uint32_t text, std::uint32_t back) {
  text &= 0x00FFFFFFu;
  if (ContrastRatio(text, back) >= kReadableContrast) return text;
  constexpr std::uint32_t kBlack = 0x000000u;
  constexpr std::uint32_t kWhite = 0xFFFFFFu;
  return ContrastRatio(kBlack, back) >= ContrastRatio(kWhite, back) ? kBlack : kWhite;
}

}  // namespace platform
