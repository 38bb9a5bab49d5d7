// Lookup tables of the picture effects, so lightening and darkening cost a table read per channel.
#pragma once

#include <array>
#include <cstdint>

namespace styled_button {

using LevelTable = std::array<std::uint8_t, 256>;

constexpr LevelTable MakeLightLevels() {
  LevelTable t{};
  for (int i = 0; i < 256; ++i) {
    const int v = 293 * i / 255;
    t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
  }
  return t;
}

constexpr LevelTable MakeDimLevels() {
  LevelTable t{};
  for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(217 * i / 255);
  return t;
}

}  // namespace styled_button
