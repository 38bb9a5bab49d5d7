// The results of the last few GDI drawings onto a face, each kept with what it
// was asked (Key, compared whole) and the pixels it was drawn over. A button
// repaints the same few faces again and again, and GDI and the visual-styles
// library cost far more than the comparison: a drawing asked again over the
// same pixels is copied back, exactly what GDI would draw.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "styled_button/drawing/raster_surface.h"

namespace styled_button {

template <typename Key>
class DrawingMemo {
 public:
  // True when the drawing asked as `key` over the surface's present pixels
  // was kept: the surface then holds its result.
  bool Replay(const Key& key, RasterSurface& surface) const {
    for (const Kept& kept : kept_) {
      if (kept.width != surface.PixelWidth() || kept.height != surface.PixelHeight() || !(kept.key == key)) continue;
      const std::uint32_t* pixels = surface.Bits();
      if (!std::equal(kept.before.begin(), kept.before.end(), pixels)) continue;
      std::copy(kept.after.begin(), kept.after.end(), surface.Bits());
      return true;
    }
    return false;
  }

  // The surface's pixels before a drawing, to keep with it; empty for a face
  // too large to keep.
  static std::vector<std::uint32_t> Before(const RasterSurface& surface) {
    const std::size_t count = PixelCount(surface);
    if (count > kLargestKeptPixels) return {};
    return std::vector<std::uint32_t>(surface.Bits(), surface.Bits() + count);
  }

  // Keeps the surface's present pixels as the result of `key` drawn over `before`.
  void Keep(Key key, std::vector<std::uint32_t> before, const RasterSurface& surface) {
    if (before.empty() || before.size() != PixelCount(surface)) return;
    if (kept_.size() == kKept) kept_.pop_back();
    std::vector<std::uint32_t> after(surface.Bits(), surface.Bits() + before.size());
    kept_.push_front(
        {std::move(key), surface.PixelWidth(), surface.PixelHeight(), std::move(before), std::move(after)});
  }

  void Clear() { kept_.clear(); }

 private:
  // A button's looks: normal, hot, down, focused, and a few more.
  static constexpr std::size_t kKept = 8;
  static constexpr std::size_t kLargestKeptPixels = 256 * 256;

  struct Kept {
    Key key;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> before;
    std::vector<std::uint32_t> after;
  };

  static std::size_t PixelCount(const RasterSurface& surface) {
    return static_cast<std::size_t>(surface.PixelWidth()) * static_cast<std::size_t>(surface.PixelHeight());
  }

  std::deque<Kept> kept_;
};

}  // namespace styled_button
