// System colors: the desktop's named colors (button face, grey text, 3-D edges...)
// looked up by index. The programs fill the table from the desktop palette; tests use
// the fixed table so that every pixel they check is known in advance.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// Indices of the system colors the control reads.
enum SystemColorIndex : int {
  kColorScrollbar = 0,
  kColorWindow = 5,
  kColorWindowText = 8,
  kColorAppWorkspace = 12,
  kColorHighlight = 13,
  kColorHighlightText = 14,
  kColorButtonFace = 15,
  kColorButtonShadow = 16,
  kColorGrayText = 17,
  kColorButtonText = 18,
  kColorButtonHighlight = 20,
  kColorDarkShadow = 21,
  kColorLight = 22,
  kColorInfoText = 23,
  kColorInfoBack = 24,
};

// A reference to system color n is 0x80000000 + n.
inline constexpr std::uint32_t kSystemColorFlag = 0x80000000u;

class SystemColors {
 public:
  static constexpr int kCount = 31;

  // Colors as 0x00BBGGRR values, one per index.
  explicit SystemColors(const std::array<std::uint32_t, kCount>& rgb) : rgb_(rgb) {}

  // The table tests use: a grey desktop with a white window and black text.
  static SystemColors Fixed();

  // The RGB value of system color `index`, or nothing for an index outside the table.
  std::optional<std::uint32_t> ByIndex(int index) const;

  // Any color value to RGB: a plain RGB value (high byte 0) is itself, 0x800000nn is
  // looked up; anything else cannot be translated.
  std::optional<std::uint32_t> Resolve(std::uint32_t color) const;

  void Set(int index, std::uint32_t rgb);

 private:
  std::array<std::uint32_t, kCount> rgb_;
};

}  // namespace platform
