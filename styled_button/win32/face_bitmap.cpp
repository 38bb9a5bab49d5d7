#include "styled_button/win32/face_bitmap.h"

#include <algorithm>
#include <cstring>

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

FaceBitmap::FaceBitmap(RasterSurface& surface) : surface_(surface) {
  const int width = surface.PixelWidth();
  const int height = surface.PixelHeight();
  if (width <= 0 || height <= 0) return;
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_ == nullptr) return;
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return;
  dc_ = dc;
  bits_ = static_cast<std::uint32_t*>(bits);
  std::memcpy(bits_, surface.Bits(), static_cast<std::size_t>(width) * height * 4);
  previous_ = SelectObject(dc_, bitmap_);
}

FaceBitmap::~FaceBitmap() {
  if (dc_ != nullptr) {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

void FaceBitmap::WriteBack(const Rect& device) {
  if (!ok()) return;
  GdiFlush();
  const int width = surface_.PixelWidth();
  const int left = std::max(0, device.left);
  const int right = std::min(width, device.right);
  const int bottom = std::min(surface_.PixelHeight(), device.bottom);
  for (int y = std::max(0, device.top); y < bottom; ++y) {
    const std::uint32_t* from = bits_ + static_cast<std::size_t>(y) * width;
    std::uint32_t* to = surface_.Bits() + static_cast<std::size_t>(y) * width;
    for (int x = left; x < right; ++x) to[x] = from[x] | 0xFF000000u;
  }
}

}  // namespace styled_button
