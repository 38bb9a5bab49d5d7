// The control's drawing surface: a 32-bit pixel buffer with the operations the painters
// use. Exact and deterministic, so faces are checked pixel by pixel. Every operation
// clips to the buffer; coordinates are client (logical) pixels, rectangles exclude their
// right column and bottom row. On a screen of higher pixel density the buffer holds
// device pixels and every logical pixel covers a block of them (see DeviceAxis).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/system_colors.h"
#include "styled_button/drawing/device_axis.h"
#include "styled_button/drawing/window_region.h"
#include "styled_button/record/color.h"
#include "styled_button/record/font_spec.h"
#include "styled_button/record/geometry.h"

namespace styled_button {

// 3-D edges over a rectangle, all four sides.
enum class EdgeKind {
  Raised = 5,       // two pixels, raised
  RaisedInner = 4,  // one pixel, raised
  Sunken = 10,      // two pixels, sunken
};

class RasterSurface {
 public:
  RasterSurface() = default;
  RasterSurface(int width, int height);

  // Changes the size; the content is cleared to the background color and the window
  // region falls back to the whole surface.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The host's scale size; equal to the pixel size unless the host says otherwise.
  float ScaleWidth() const { return scaleWidth_; }
  float ScaleHeight() const { return scaleHeight_; }
  void SetScaleSize(float width, float height);

  // Device pixels per logical pixel (1 unless the screen is denser); the content is
  // cleared when it changes.
  void SetDeviceScale(float scale);
  float DeviceScale() const { return scale_; }
  // The buffer's size in device pixels.
  int PixelWidth() const { return xs_.Extent(); }
  int PixelHeight() const { return ys_.Extent(); }
  // The device pixels a logical rectangle covers.
  Rect ToDevice(const Rect& r) const { return {xs_.At(r.left), ys_.At(r.top), xs_.At(r.right), ys_.At(r.bottom)}; }

  // Pixel words 0xFFRRGGBB, rows top first, stride PixelWidth(); a 32-bit RGB image can wrap them.
  std::uint32_t* Bits() { return pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.data(); }
  int BytesPerLine() const { return PixelWidth() * 4; }

  // Background color (RGB) used by Clear(); foreground (text) color.
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color rgb) { background_ = rgb; }
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color rgb) { textColor_ = rgb; }
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font) { font_ = font; }

  void Clear();
  void FillRect(const Rect& r, Color rgb);
  // One-pixel outline inside r.
  void FrameRect(const Rect& r, Color rgb);
  // One-pixel line from (x1, y1) towards (x2, y2); the end point is not drawn.
  void DrawLine(int x1, int y1, int x2, int y2, Color rgb);
  void SetPixel(int x, int y, Color rgb);
  // Fills a rectangle given in device pixels, for shapes finer than a logical pixel.
  void FillDeviceRect(const Rect& device, Color rgb) {
    DeviceFill(device.left, device.top, device.right, device.bottom, ToPixel(rgb));
  }
  // The RGB value at (x, y), or -1 outside the surface.
  Color GetPixel(int x, int y) const;
  // The color the surface really shows for rgb (every RGB value on a 32-bit surface).
  Color NearestColor(Color rgb) const { return rgb & 0x00FFFFFF; }

  // Copies a w x h block of 0x??RRGGBB words (top row first) to (x, y), clipped.
  void CopyIn(int x, int y, int w, int h, std::span<const std::uint32_t> pixels);
  // The same for a picture: on a denser screen it is scaled smoothly rather than in blocks.
  void CopyInSmooth(int x, int y, int w, int h, std::span<const std::uint32_t> pixels);
  // Reads the w x h block at (x, y); pixels outside the surface read as black.
  std::vector<std::uint32_t> CopyOut(int x, int y, int w, int h) const;

  // Classic 3-D edges from the system colors.
  void DrawEdge(const Rect& r, EdgeKind edge, const platform::SystemColors& colors);
  // The dotted focus rectangle: every other device pixel of the outline inverted.
  void DrawFocusRect(const Rect& r);

  // The window shape; the surface owns it from then on. None applied means the whole surface.
  void ApplyWindowRegion(const WindowRegion& region) {
    region_ = region;
    ++regionGeneration_;
  }
  const std::optional<WindowRegion>& AppliedWindowRegion() const { return region_; }
  bool InWindowRegion(int x, int y) const;
  // Counts window-shape changes, so a host knows when to rebuild its mask.
  unsigned RegionGeneration() const { return regionGeneration_; }

 private:
  void HorizontalRun(int x1, int x2, int y, std::uint32_t pixel);
  void VerticalRun(int x, int y1, int y2, std::uint32_t pixel);
  // Fills the device pixels [x1, x2) x [y1, y2), clipped to the buffer.
  void DeviceFill(int x1, int y1, int x2, int y2, std::uint32_t pixel);
  // Fills the device block of logical pixel (x, y), which must lie on the surface.
  void FillPixel(int x, int y, std::uint32_t pixel) {
    if (identity_) {
      *DeviceAt(x, y) = pixel;
      return;
    }
    DeviceFill(xs_.At(x), ys_.At(y), xs_.At(x + 1), ys_.At(y + 1), pixel);
  }
  void Reallocate();
  std::uint32_t* DeviceAt(int x, int y) { return &pixels_[static_cast<std::size_t>(y) * xs_.Extent() + x]; }

  int width_ = 0;
  int height_ = 0;
  float scale_ = 1.0f;
  DeviceAxis xs_;
  DeviceAxis ys_;
  bool identity_ = true;  // one device pixel per logical pixel
  float scaleWidth_ = 0.0f;
  float scaleHeight_ = 0.0f;
  std::vector<std::uint32_t> pixels_;
  Color background_ = 0xFFFFFF;
  Color textColor_ = 0;
  FontSpec font_;
  std::optional<WindowRegion> region_;
  unsigned regionGeneration_ = 0;
};

}  // namespace styled_button
