/*
 * Every drawing call clips in logical pixels first, then maps the clipped bounds through the two
 * DeviceAxis objects and fills the device block they cover. Reallocate rebuilds both axes and
 * refills the buffer with the background color, and Resize and SetDeviceScale both go through it,
 * so a change of size or scale discards the content. When both axes are identity, single-pixel
 * paths write buffer words directly instead of going through DeviceFill. Lines, frames, edges and
 * the focus rectangle are composed from the same runs or from direct device-pixel writes.
 */
#include "styled_button/drawing/raster_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace styled_button {
namespace {

// Fills n pixel words. Every face is mostly runs of one color (the clear, then fills and
// gradient rows), and a plain element loop stays one store per pixel at our optimisation
// level; eight stores of one value per step let the compiler merge them into vector stores.
void FillPixels(std::uint32_t* p, std::size_t n, std::uint32_t pixel) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    p[i] = pixel;
    p[i + 1] = pixel;
    p[i + 2] = pixel;
    p[i + 3] = pixel;
    p[i + 4] = pixel;
    p[i + 5] = pixel;
    p[i + 6] = pixel;
    p[i + 7] = pixel;
  }
  for (; i < n; ++i) p[i] = pixel;
}

}  // namespace

RasterSurface::RasterSurface(int width, int height) { Resize(width, height); }

// Both axes use one scale. For example, 10 x 6 logical pixels at scale 2 give a 20 x 12 buffer of
// 240 words.
void RasterSurface::Reallocate() {
  xs_ = DeviceAxis(width_, scale_);
  ys_ = DeviceAxis(height_, scale_);
  identity_ = xs_.Identity() && ys_.Identity();
  pixels_.assign(static_cast<std::size_t>(xs_.Extent()) * ys_.Extent(), ToPixel(background_));
}

void RasterSurface::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  scaleWidth_ = static_cast<float>(width_);
  scaleHeight_ = static_cast<float>(height_);
  Reallocate();
  // The scale size is reset to the pixel size and the region is dropped. The generation still
  // advances, so a host rebuilds its mask for the whole surface.
  region_.reset();
  ++regionGeneration_;
}

void RasterSurface::SetScaleSize(float width, float height) {
  scaleWidth_ = width;
  scaleHeight_ = height;
}

void RasterSurface::SetDeviceScale(float scale) {
  // Bad scales fall back to 1, as in DeviceAxis. An unchanged scale returns before Reallocate, so
  // the content survives.
  if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
  if (scale == scale_) return;
  scale_ = scale;
  Reallocate();
}

void RasterSurface::Clear() { FillPixels(pixels_.data(), pixels_.size(), ToPixel(background_)); }

void RasterSurface::DeviceFill(int x1, int y1, int x2, int y2, std::uint32_t pixel) {
  x1 = std::max(x1, 0);
  x2 = std::min(x2, xs_.Extent());
  y1 = std::max(y1, 0);
  y2 = std::min(y2, ys_.Extent());
  // Only the x range is tested here; an empty y range simply never enters the loop.
  if (x1 >= x2) return;
  for (int y = y1; y < y2; ++y) FillPixels(DeviceAt(x1, y), static_cast<std::size_t>(x2 - x1), pixel);
}

void RasterSurface::HorizontalRun(int x1, int x2, int y, std::uint32_t pixel) {
  // The clip happens in logical pixels, so At is only asked for boundaries inside the axis; x2 =
  // width_ maps to the full extent.
  if (y < 0 || y >= height_) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, width_);
  if (x1 >= x2) return;
  DeviceFill(xs_.At(x1), ys_.At(y), xs_.At(x2), ys_.At(y + 1), pixel);
}

void RasterSurface::VerticalRun(int x, int y1, int y2, std::uint32_t pixel) {
  if (x < 0 || x >= width_) return;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, height_);
  if (y1 >= y2) return;
  // A one-pixel-wide column on an identity surface is one word per row, so it skips a DeviceFill
  // call per row.
  if (identity_) {
    for (int y = y1; y < y2; ++y) *DeviceAt(x, y) = pixel;
    return;
  }
  DeviceFill(xs_.At(x), ys_.At(y1), xs_.At(x + 1), ys_.At(y2), pixel);
}

void RasterSurface::FillRect(const Rect& r, Color rgb) {
  const int x1 = std::max(r.left, 0);
  const int x2 = std::min(r.right, width_);
  const int y1 = std::max(r.top, 0);
  const int y2 = std::min(r.bottom, height_);
  // Converting the clipped corners once makes adjacent rectangles meet on shared device
  // boundaries, with no gap or overlap.
  if (x1 >= x2 || y1 >= y2) return;
  DeviceFill(xs_.At(x1), ys_.At(y1), xs_.At(x2), ys_.At(y2), ToPixel(rgb));
}

void RasterSurface::FrameRect(const Rect& r, Color rgb) {
  if (r.IsEmpty()) return;
  const std::uint32_t p = ToPixel(rgb);
  // The rows and columns overlap at the corners. A rectangle one pixel tall draws its single row
  // twice.
  HorizontalRun(r.left, r.right, r.top, p);
  HorizontalRun(r.left, r.right, r.bottom - 1, p);
  VerticalRun(r.left, r.top, r.bottom, p);
  VerticalRun(r.right - 1, r.top, r.bottom, p);
}

void RasterSurface::DrawLine(int x1, int y1, int x2, int y2, Color rgb) {
  const std::uint32_t p = ToPixel(rgb);
  // Faces are built almost only from straight rows and columns: those become runs, the
  // end point left out as the stepping below leaves it out.
  if (y1 == y2) {
    // A leftward line is turned into the range [x2 + 1, x1 + 1). From x = 5 to x = 2, this covers
    // 3, 4 and 5 and leaves 2 out, as the general stepping does.
    if (x1 != x2) HorizontalRun(x1 < x2 ? x1 : x2 + 1, x1 < x2 ? x2 : x1 + 1, y1, p);
    return;
  }
  if (x1 == x2) {
    VerticalRun(x1, y1 < y2 ? y1 : y2 + 1, y1 < y2 ? y2 : y1 + 1, p);
    return;
  }
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  // Integer Bresenham with dy negative: err tracks the error of both axes at once. The loop stops
  // on reaching (x2, y2) before plotting it, and points off the surface are stepped through but
  // not drawn.
  int err = dx + dy;
  int x = x1;
  int y = y1;
  while (x != x2 || y != y2) {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) FillPixel(x, y, p);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void RasterSurface::SetPixel(int x, int y, Color rgb) {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
  FillPixel(x, y, ToPixel(rgb));
}

Color RasterSurface::GetPixel(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return kNoColor;
  // A logical pixel is read from the top-left device pixel of its block.
  return FromPixel(pixels_[static_cast<std::size_t>(ys_.At(y)) * xs_.Extent() + xs_.At(x)]);
}

void RasterSurface::CopyIn(int x, int y, int w, int h, std::span<const std::uint32_t> pixels) {
  // A span shorter than w x h words is ignored entirely rather than partly copied.
  if (w <= 0 || h <= 0 || pixels.size() < static_cast<std::size_t>(w) * h) return;
  const int x1 = std::max(x, 0);
  const int x2 = std::min(x + w, width_);
  if (x1 >= x2) return;
  for (int row = std::max(0, -y); row < h && y + row < height_; ++row) {
    // Reading at x1 - x keeps a block clipped on the left aligned with its source column. Alpha is
    // then forced to opaque.
    const std::uint32_t* src = &pixels[static_cast<std::size_t>(row) * w + (x1 - x)];
    if (identity_) {
      std::uint32_t* dst = DeviceAt(x1, y + row);
      for (int i = 0; i < x2 - x1; ++i) dst[i] = src[i] | 0xFF000000u;
      continue;
    }
    for (int i = 0; i < x2 - x1; ++i) FillPixel(x1 + i, y + row, src[i] | 0xFF000000u);
  }
}

void RasterSurface::CopyInSmooth(int x, int y, int w, int h, std::span<const std::uint32_t> pixels) {
  // On an identity surface there is nothing to smooth, and bad arguments fall to CopyIn's own
  // checks.
  if (identity_ || w <= 0 || h <= 0 || pixels.size() < static_cast<std::size_t>(w) * h) {
    CopyIn(x, y, w, h, pixels);
    return;
  }
  // Each device pixel samples the block at its centre, weighing the four nearest pixels.
  const Rect to = ToDevice({x, y, x + w, y + h});
  const Rect visible = ToDevice({std::max(x, 0), std::max(y, 0), std::min(x + w, width_), std::min(y + h, height_)});
  // fx is the number of source pixels per device pixel. A width of 10 spread over 20 device pixels
  // gives 0.5.
  const double fx = static_cast<double>(w) / std::max(1, to.Width());
  const double fy = static_cast<double>(h) / std::max(1, to.Height());
  const auto at = [&](int cx, int cy) {
    return pixels[static_cast<std::size_t>(std::clamp(cy, 0, h - 1)) * w + std::clamp(cx, 0, w - 1)];
  };
  for (int dy = std::max(visible.top, 0); dy < std::min(visible.bottom, ys_.Extent()); ++dy) {
    // Rows are sampled at their centres. With fy = 0.5, device row 0 gives v = -0.25, so sy = -1
    // and wy = 0.75; at clamps row -1 to 0, so the top edge repeats source row 0 instead of
    // reading outside.
    const double v = (dy - to.top + 0.5) * fy - 0.5;
    const int sy = static_cast<int>(std::floor(v));
    const double wy = v - sy;
    for (int dx = std::max(visible.left, 0); dx < std::min(visible.right, xs_.Extent()); ++dx) {
      const double u = (dx - to.left + 0.5) * fx - 0.5;
      const int sx = static_cast<int>(std::floor(u));
      const double wx = u - sx;
      const std::uint32_t p00 = at(sx, sy), p10 = at(sx + 1, sy), p01 = at(sx, sy + 1), p11 = at(sx + 1, sy + 1);
      std::uint32_t out = 0xFF000000u;
      // The shifts 0, 8 and 16 blend blue, green and red separately; alpha stays 0xFF.
      for (int shift = 0; shift <= 16; shift += 8) {
        const auto c = [shift](std::uint32_t p) { return static_cast<double>((p >> shift) & 0xFF); };
        const double top = c(p00) + (c(p10) - c(p00)) * wx;
        const double bottom = c(p01) + (c(p11) - c(p01)) * wx;
        out |= static_cast<std::uint32_t>(std::lround(top + (bottom - top) * wy)) << shift;
      }
      *DeviceAt(dx, dy) = out;
    }
  }
}

std::vector<std::uint32_t> RasterSurface::CopyOut(int x, int y, int w, int h) const {
  if (w <= 0 || h <= 0) return {};
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h, 0xFF000000u);
  for (int row = 0; row < h; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= height_) continue;
    const std::size_t line = static_cast<std::size_t>(ys_.At(sy)) * xs_.Extent();
    for (int col = 0; col < w; ++col) {
      const int sx = x + col;
      if (sx < 0 || sx >= width_) continue;
      // The top-left device pixel of each block is copied with its alpha byte. Positions outside
      // keep 0xFF000000.
      out[static_cast<std::size_t>(row) * w + col] = pixels_[line + xs_.At(sx)];
    }
  }
  return out;
}

namespace {

struct EdgeColors {
  int topLeft;
  int bottomRight;
};

// Outer and inner rings of each edge, as system color indices.
struct EdgeRings {
  EdgeColors outer;
  EdgeColors inner;
  bool hasOuter;
};

EdgeRings RingsOf(EdgeKind edge) {
  using namespace platform;
  switch (edge) {
    case EdgeKind::Raised: return {{kColorLight, kColorDarkShadow}, {kColorButtonHighlight, kColorButtonShadow}, true};
    case EdgeKind::Sunken: return {{kColorButtonShadow, kColorButtonHighlight}, {kColorDarkShadow, kColorLight}, true};
    case EdgeKind::RaisedInner: break;
  }
  // RaisedInner, and any value outside the three cases, draws only the one inner ring.
  return {{}, {kColorButtonHighlight, kColorButtonShadow}, false};
}

}  // namespace

void RasterSurface::DrawEdge(const Rect& r, EdgeKind edge, const platform::SystemColors& colors) {
  // One ring: top and left in the light color, bottom and right (with both far corners)
  // in the dark one.
  const auto ring = [&](const Rect& q, const EdgeColors& c) {
    if (q.IsEmpty()) return;
    // An index the color table cannot resolve is drawn as black.
    const std::uint32_t tl = ToPixel(static_cast<Color>(colors.ByIndex(c.topLeft).value_or(0)));
    const std::uint32_t br = ToPixel(static_cast<Color>(colors.ByIndex(c.bottomRight).value_or(0)));
    HorizontalRun(q.left, q.right - 1, q.top, tl);
    VerticalRun(q.left, q.top, q.bottom - 1, tl);
    HorizontalRun(q.left, q.right, q.bottom - 1, br);
    VerticalRun(q.right - 1, q.top, q.bottom, br);
  };
  const EdgeRings rings = RingsOf(edge);
  Rect q = r;
  if (rings.hasOuter) {
    ring(q, rings.outer);
    // The inner ring shrinks by one on every side, giving Raised and Sunken their two-pixel depth.
    q = {q.left + 1, q.top + 1, q.right - 1, q.bottom - 1};
  }
  ring(q, rings.inner);
}

void RasterSurface::DrawFocusRect(const Rect& r) {
  if (r.IsEmpty()) return;
  // Every other device pixel, counted along the surface, inverted over the outline's
  // blocks; drawing it twice restores the face.
  const Rect d = ToDevice(r);
  // These are the device bounds of the interior, one logical pixel in. Rows outside [top, bottom)
  // are inverted across their full width; other rows only over the left and right bands.
  const int left = xs_.At(r.left + 1);
  const int right = xs_.At(r.right - 1);
  const int top = ys_.At(r.top + 1);
  const int bottom = ys_.At(r.bottom - 1);
  for (int y = std::max(d.top, 0); y < std::min(d.bottom, ys_.Extent()); ++y) {
    const bool across = y < top || y >= bottom;
    for (int x = std::max(d.left, 0); x < std::min(d.right, xs_.Extent()); ++x) {
      if (!across && x >= left && x < right) x = right;
      if (x >= std::min(d.right, xs_.Extent())) break;
      // Parity is taken on absolute device coordinates, not relative to r. XOR flips only the RGB
      // bits and keeps alpha.
      if (((x + y) & 1) == 0) *DeviceAt(x, y) ^= 0x00FFFFFFu;
    }
  }
}

bool RasterSurface::InWindowRegion(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return false;
  // Points off the surface are outside, whatever the region holds.
  return !region_ || region_->Contains(x, y);
}

}  // namespace styled_button
