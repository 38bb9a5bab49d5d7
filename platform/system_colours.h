// System colours: the desktop's named colours (button face, grey text, 3-D edges...)
// looked up by index. The programs fill the table from the desktop palette; tests use
// the fixed table so that every pixel they check is known in advance.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// Indices of the system colours the control reads.
enum SystemColourIndex : int {
  kColourScrollbar = 0,
  kColourWindow = 5,
  kColourWindowText = 8,
  kColourAppWorkspace = 12,
  kColourHighlight = 13,
  kColourHighlightText = 14,
  kColourButtonFace = 15,
  kColourButtonShadow = 16,
  kColourGrayText = 17,
  kColourButtonText = 18,
  kColourButtonHighlight = 20,
  kColourDarkShadow = 21,
  kColourLight = 22,
  kColourInfoText = 23,
  kColourInfoBack = 24,
};

// A reference to system colour n is 0x80000000 + n.
inline constexpr std::uint32_t kSystemColourFlag = 0x80000000u;

class SystemColours {
 public:
  static constexpr int kCount = 31;

  // Colours as 0x00BBGGRR values, one per index.
  explicit SystemColours(const std::array<std::uint32_t, kCount>& rgb) : rgb_(rgb) {}

  // The table tests use: a grey desktop with a white window and black text.
  static SystemColours Fixed();

  // The RGB value of system colour `index`, or nothing for an index outside the table.
  std::optional<std::uint32_t> ByIndex(int index) const;

  // Any colour value to RGB: a plain RGB value (high byte 0) is itself, 0x800000nn is
  // looked up; anything else cannot be translated.
  std::optional<std::uint32_t> Resolve(std::uint32_t colour) const;

  void Set(int index, std::uint32_t rgb);

 private:
  std::array<std::uint32_t, kCount> rgb_;
};

}  // namespace platform
