// The face's raster as a GDI device-independent bitmap, so that GDI and the
// visual-styles library draw straight onto the pixels the painters made.
#pragma once

#include <windows.h>

#include <cstdint>

#include "styled_button/record/geometry.h"

namespace styled_button {

class RasterSurface;

// A memory DC with a 32-bit top-down DIB section selected, of a face's size.
struct GdiCanvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  std::uint32_t* bits = nullptr;
  int width = 0;
  int height = 0;

  // A new canvas; empty (no DC) when GDI refused it.
  static GdiCanvas Make(int width, int height);
  // Deletes what it holds and leaves it empty.
  void Release();
};

class FaceBitmap {
 public:
  // A 32-bit top-down DIB section of the surface's size holding its pixels,
  // selected into a memory DC (the last face's on this thread, when it had
  // this size). ok() is false when GDI refused it.
  explicit FaceBitmap(RasterSurface& surface);
  ~FaceBitmap();
  FaceBitmap(const FaceBitmap&) = delete;
  FaceBitmap& operator=(const FaceBitmap&) = delete;

  bool ok() const { return canvas_.dc != nullptr; }
  HDC dc() const { return canvas_.dc; }
  // Copies what GDI drew inside `device` (device pixels) back to the surface,
  // opaque: GDI leaves the alpha byte of what it draws at 0.
  void WriteBack(const Rect& device);

 private:
  RasterSurface& surface_;
  GdiCanvas canvas_;
};

// The BITMAPINFO of a 32-bit top-down bitmap of width x height.
BITMAPINFO TopDownBitmapInfo(int width, int height);

}  // namespace styled_button
