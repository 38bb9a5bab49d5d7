// A picture property's content as plain pixels, free of any toolkit object.
#pragma once

#include <cstdint>
#include <vector>

namespace styled_button {

enum class PictureKind { None = 0, Bitmap = 1, Icon = 3 };

struct Picture {
  PictureKind kind = PictureKind::None;
  int width = 0;   // pixels
  int height = 0;  // pixels
  // Row-major, top row first, 0xAARRGGBB words (not premultiplied). For a bitmap without
  // alpha the alpha byte is ignored; icons always carry their alpha.
  std::vector<std::uint32_t> pixels;
  // A bitmap of 32 bits per pixel whose fourth byte is its per-pixel alpha.
  bool hasAlpha = false;

  bool IsSet() const { return kind != PictureKind::None; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace styled_button
