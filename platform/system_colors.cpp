/*
 * Holds 31 colors by index, resolves values that are either plain RGB or a reference to an index,
 * and overwrites entries within range.
 */
#include "platform/system_colors.h"

namespace platform {

SystemColors SystemColors::Fixed() {
  return SystemColors({
      0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xC8D0D4,
      0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040,
      0xC8D0D4, 0x000000, 0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0x6A240A, 0xC8D0D4,
  });
}

std::optional<std::uint32_t> SystemColors::ByIndex(int index) const {
  if (index < 0 || index >= kCount) return std::nullopt;
  return rgb_[static_cast<std::size_t>(index)];
}

std::optional<std::uint32_t> SystemColors::Resolve(std::uint32_t color) const {
  // 0x00123456 comes back as is, 0x80000010 resolves to entry 16, and 0x40000000 yields nothing.
  if ((color & 0xFF000000u) == 0) return color;
  if ((color & 0xFF000000u) == kSystemColorFlag) {
    // The low 24 bits can exceed 30, so ByIndex still checks the range.
    return ByIndex(static_cast<int>(color & 0x00FFFFFFu));
  }
  return std::nullopt;
}

void SystemColors::Set(int index, std::uint32_t rgb) {
  if (index < 0 || index >= kCount) return;
  // Clearing the high byte keeps what Set stores a plain 0x00BBGGRR value.
  rgb_[static_cast<std::size_t>(index)] = rgb & 0x00FFFFFFu;
}

}  // namespace platform
