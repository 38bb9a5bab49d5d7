#include "styled_button/win32/face_bitmap.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "styled_button/drawing/raster_surface.h"

namespace styled_button {

BITMAPINFO TopDownBitmapInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows top first, as the surface holds them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

GdiCanvas GdiCanvas::Make(int width, int height) {
  GdiCanvas made;
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  void* bits = nullptr;
  made.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (made.bitmap == nullptr) return {};
  made.dc = CreateCompatibleDC(nullptr);
  if (made.dc == nullptr) {
    made.Release();
    return {};
  }
  made.previous = SelectObject(made.dc, made.bitmap);
  made.bits = static_cast<std::uint32_t*>(bits);
  made.width = width;
  made.height = height;
  return made;
}

void GdiCanvas::Release() {
  if (dc != nullptr) {
    SelectObject(dc, previous);
    DeleteDC(dc);
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  *this = {};
}

namespace {

// The canvas of the last face on this thread, handed to the next one of its
// size: making one costs more than the drawing it serves.
struct SpareCanvas {
  GdiCanvas canvas;
  ~SpareCanvas() { canvas.Release(); }
};
thread_local SpareCanvas spare;

}  // namespace

FaceBitmap::FaceBitmap(RasterSurface& surface) : surface_(surface) {
  const int width = surface.PixelWidth();
  const int height = surface.PixelHeight();
  if (width <= 0 || height <= 0) return;
  if (spare.canvas.dc != nullptr && spare.canvas.width == width && spare.canvas.height == height) {
    std::swap(canvas_, spare.canvas);
  } else {
    canvas_ = GdiCanvas::Make(width, height);
  }
  if (canvas_.dc == nullptr) return;
  std::memcpy(canvas_.bits, surface.Bits(), static_cast<std::size_t>(width) * height * 4);
}

FaceBitmap::~FaceBitmap() {
  if (canvas_.dc == nullptr) return;
  // What a user of the DC may have narrowed goes, so the next face starts whole.
  SelectClipRgn(canvas_.dc, nullptr);
  spare.canvas.Release();
  spare.canvas = canvas_;
}

void FaceBitmap::WriteBack(const Rect& device) {
  if (!ok()) return;
  GdiFlush();
  const int width = surface_.PixelWidth();
  const int left = std::max(0, device.left);
  const int right = std::min(width, device.right);
  const int bottom = std::min(surface_.PixelHeight(), device.bottom);
  for (int y = std::max(0, device.top); y < bottom; ++y) {
    const std::uint32_t* from = canvas_.bits + static_cast<std::size_t>(y) * width;
    std::uint32_t* to = surface_.Bits() + static_cast<std::size_t>(y) * width;
    for (int x = left; x < right; ++x) to[x] = from[x] | 0xFF000000u;
  }
}

}  // namespace styled_button
