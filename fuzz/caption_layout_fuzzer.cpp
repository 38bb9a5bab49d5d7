// The caption comes from a stored layout or from the program; any text, on a
// face of any size, with the layout properties as a stored layout may give
// them (stray values included), is laid out and drawn with glyphs of fixed size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_bytes.h"
#include "styled_button/painters/draw_content.h"
#include "support/paint_fixture.h"

namespace {

using namespace styled_button;

void Check(bool holds) {
  if (!holds) std::abort();
}

constexpr std::size_t kParameterBytes = 14;

std::vector<std::uint32_t> PixelsOf(const RasterSurface& surface) {
  const std::uint32_t* bits = surface.Bits();
  return {bits, bits + static_cast<std::size_t>(surface.PixelWidth()) * surface.PixelHeight()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kParameterBytes) return 0;
  fuzz::Bytes in(data, size);
  const int w = 1 + in.Next() % 200;
  const int h = 1 + in.Next() % 80;
  testing::PaintFixture f(w, h);
  ButtonRecord& r = f.record;
  r.ButtonStyle = in.Property(kStyleCount);
  r.CaptionAlign = in.Property(3);
  r.PictureAlign = in.Property(10);
  r.DropDownSymbol = in.Property(8);
  r.CaptionEffects = in.Property(6);
  r.PaintState = in.Property(3);
  const std::uint8_t flags = in.Next();
  r.DropDownSeparator = flags & 1;
  r.RightToLeft = flags & 2;
  r.Enabled = flags & 4;
  r.PictureShadow = flags & 8;
  r.ButtonHeld = flags & 16;
  r.PointerOver = flags & 32;
  r.PicturePushOnHover = flags & 64;
  const bool themed = flags & 128;
  const int picture_width = in.Next() % 48;
  const int picture_height = in.Next() % 48;
  if (picture_width > 0 && picture_height > 0) {
    r.PictureNormal = testing::SolidPicture(PictureKind::Bitmap, picture_width, picture_height, 0xFF0000FF);
  }
  r.PictureEffectOnOver = in.Property(3);
  r.PictureOpacity = in.Next();
  in.Next();  // kept for the layout of older seeds
  r.Caption = std::string(in.Rest());

  testing::FakeThemeEngine theme;
  auto ctx = f.Context(themed ? &theme : nullptr);
  DrawContent(ctx);
  Check(f.surface.Width() == w && f.surface.Height() == h);

  // A redraw of the same record gives the same face and the same places.
  const ContentLayout first = r.content;
  testing::PaintFixture again(w, h);
  again.record = r;
  auto ctx_again = again.Context(themed ? &theme : nullptr);
  DrawContent(ctx_again);
  Check(again.record.content.captionRect == first.captionRect);
  Check(again.record.content.pictureRect == first.pictureRect);
  Check(PixelsOf(again.surface) == PixelsOf(f.surface));
  return 0;
}
