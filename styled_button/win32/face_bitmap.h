// The face's raster as a GDI device-independent bitmap, so that GDI and the
// visual-styles library draw straight onto the pixels the painters made.
#pragma once

#include <windows.h>

#include <cstdint>

#include "styled_button/record/geometry.h"

namespace styled_button {

class RasterSurface;

class FaceBitmap {
 public:
  // A 32-bit top-down DIB section of the surface's size holding its pixels,
  // selected into a memory DC. ok() is false when GDI refused it.
  explicit FaceBitmap(RasterSurface& surface);
  ~FaceBitmap();
  FaceBitmap(const FaceBitmap&) = delete;
  FaceBitmap& operator=(const FaceBitmap&) = delete;

  bool ok() const { return dc_ != nullptr; }
  HDC dc() const { return dc_; }
  // Copies what GDI drew inside `device` (device pixels) back to the surface,
  // opaque: GDI leaves the alpha byte of what it draws at 0.
  void WriteBack(const Rect& device);

 private:
  RasterSurface& surface_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// The BITMAPINFO of a 32-bit top-down bitmap of width x height.
BITMAPINFO TopDownBitmapInfo(int width, int height);

}  // namespace styled_button
