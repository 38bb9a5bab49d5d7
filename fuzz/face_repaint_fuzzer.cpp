// A whole button face, as every redraw paints it: any style, color scheme,
// colors (system color references and stray values too), mode, state and
// picture that a stored layout or the program may set, on a face of any
// size, with any caption drawn in glyphs of fixed size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_bytes.h"
#include "styled_button/painters/repaint_face.h"
#include "support/paint_fixture.h"

namespace {

using namespace styled_button;

void Check(bool holds) {
  if (!holds) std::abort();
}

std::vector<std::uint32_t> PixelsOf(const RasterSurface& surface) {
  const std::uint32_t* bits = surface.Bits();
  return {bits, bits + static_cast<std::size_t>(surface.PixelWidth()) * surface.PixelHeight()};
}

// Colors as stored: an RGB value, or now and then a system color reference.
Color ColorFrom(fuzz::Bytes& in) {
  const std::uint32_t word = in.Word();
  return static_cast<Color>((word & 0x100u) != 0 ? 0x80000000u | (word >> 24) : word & 0xFFFFFFu);
}

constexpr std::size_t kParameterBytes = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kParameterBytes) return 0;
  fuzz::Bytes in(data, size);
  const int w = 1 + in.Next() % 240;
  const std::uint8_t tall = in.Next();
  const int h = 1 + tall % 100;
  // the height byte's hundreds pick the device pixel ratio
  constexpr float kRatios[] = {1.0f, 1.5f, 1.25f};
  const float ratio = kRatios[tall / 100];
  testing::PaintFixture f(w, h);
  f.surface.SetDeviceScale(ratio);
  ButtonRecord& r = f.record;
  r.ButtonStyle = in.Property(kStyleCount);
  r.ColorScheme = in.Property(4);
  r.Mode = in.Property(3);
  r.PaintState = in.Property(3);
  r.CaptionAlign = in.Property(3);
  r.PictureAlign = in.Property(10);
  r.DropDownSymbol = in.Property(8);
  r.CaptionEffects = in.Property(6);
  r.PictureEffectOnOver = in.Property(3);
  r.PictureEffectOnDown = in.Property(3);
  r.DisabledPictureMode = in.Property(2);
  r.PictureOpacity = in.Next();
  r.PictureOpacityOnOver = in.Next();
  const std::uint8_t flags = in.Next();
  r.Enabled = flags & 1;
  r.Value = flags & 2;
  r.HasFocus = flags & 4;
  r.ShowFocusRect = flags & 8;
  r.DefaultButton = flags & 16;
  r.ContainerActive = flags & 32;
  r.PointerOver = flags & 64;
  r.ButtonHeld = flags & 128;
  const std::uint8_t more = in.Next();
  r.DropDownSeparator = more & 1;
  r.RightToLeft = more & 2;
  r.PictureShadow = more & 4;
  r.PicturePushOnHover = more & 8;
  r.UseMaskColor = more & 16;
  const bool themed = more & 32;
  const bool alpha = more & 64;
  r.BackColor = ColorFrom(in);
  r.ForeColor = ColorFrom(in);
  r.ForeColorHover = ColorFrom(in);
  r.MaskColor = ColorFrom(in);
  const int picture_width = in.Next() % 40;
  const int picture_height = in.Next() % 40;
  const std::uint32_t picture_pixel = in.Word();
  if (picture_width > 0 && picture_height > 0) {
    const PictureKind kind = (more & 128) != 0 ? PictureKind::Icon : PictureKind::Bitmap;
    r.PictureNormal = testing::SolidPicture(kind, picture_width, picture_height, picture_pixel, alpha);
  }
  r.Caption = std::string(in.Rest());

  testing::FakeThemeEngine theme;
  auto ctx = f.Context(themed ? &theme : nullptr);
  RepaintFace(ctx);
  Check(f.surface.Width() == w && f.surface.Height() == h);

  // Painting the record as the first paint left it gives the same face.
  testing::PaintFixture again(w, h);
  again.surface.SetDeviceScale(ratio);
  again.record = r;
  auto ctx_again = again.Context(themed ? &theme : nullptr);
  RepaintFace(ctx_again);
  Check(PixelsOf(again.surface) == PixelsOf(f.surface));
  return 0;
}
