/*
 * Checks how pictures are blended into the surface and how the content drawer picks and places
 * them. Sources are written as 0xRRGGBB or ARGB words while the surface reads back 0xBBGGRR, so
 * every expected color has red and blue swapped. The blend tests cover record opacity, the
 * disabled picture modes, hover and pressed effects, mask colors and per-pixel alpha with tint;
 * the content tests cover the fallback between the normal, hot and down pictures and the
 * lift-and-shadow placement on hover.
 */
#include <gtest/gtest.h>

#include "styled_button/painters/draw_content.h"
#include "styled_button/content/picture_render.h"
#include "support/paint_fixture.h"

namespace styled_button {
namespace {

using testing::PaintFixture;
using testing::SolidPicture;

// A one-row bitmap from 0xRRGGBB words.
Picture Row(std::vector<std::uint32_t> rgb, PictureKind kind = PictureKind::Bitmap) {
  // Every pixel gets alpha 0xFF, so only the record's opacity and mask settings change the result.
  Picture p;
  p.kind = kind;
  p.width = static_cast<int>(rgb.size());
  p.height = 1;
  for (auto c : rgb) p.pixels.push_back(0xFF000000u | c);
  return p;
}

// One blend scenario: record settings for enabled, paint state, disabled picture mode, opacity and
// effect, with source and expected pixels in order.
struct BlendCase {
  const char* name;
  bool enabled;
  int state;
  int disabledMode;
  int opacity;
  int effect;
  std::vector<std::uint32_t> source;  // 0xRRGGBB over a black face
  std::vector<Color> expected;        // 0xBBGGRR after composing
};

// White over black at opacity 128 gives 0x7F, rounding down. Disabled mode 0 gives 0x33 for white;
// mode 1 greys at 191, so white gives 0xBD and pure red 0x38; mode 5 leaves the face. At full
// hover opacity the grey look turns pure red, green and blue into 0x4C, 0x96 and 0x1C and white
// into 0xFE. Lighter on hover takes red 0x80 to 0x93, darker when pressed takes 0xFF to 0xD9, and
// effects are ignored at rest.
TEST(BlendPictureRgb, OpacityGreyEffectsAndDisabledLooks) {
  const BlendCase cases[] = {
      {"opaque", true, StateNormal, 0, 255, 0, {0x123456}, {0x563412}},
      {"half opacity: white over black", true, StateNormal, 0, 128, 0, {0xFFFFFF}, {0x7F7F7F}},
      {"invisible", true, StateNormal, 0, 0, 0, {0xFFFFFF}, {0x000000}},
      {"disabled, faint", false, StateNormal, 0, 255, 0, {0xFFFFFF}, {0x333333}},
      {"disabled, grey at 191", false, StateNormal, 1, 255, 0, {0xFFFFFF, 0xFF0000}, {0xBDBDBD, 0x383838}},
      {"disabled, other mode draws nothing", false, StateNormal, 5, 255, 0, {0xFFFFFF}, {0x000000}},
      {"grey look at full hover opacity",
       false,
       StateHot,
       1,
       255,
       0,
       {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xFFFFFF},
       {0x4C4C4C, 0x969696, 0x1C1C1C, 0x808080, 0xFEFEFE}},
      {"lighter on hover", true, StateHot, 0, 255, EffectLighter, {0x800000}, {0x000093}},
      {"darker when pressed", true, StateDown, 0, 255, EffectDarker, {0x0000FF}, {0xD90000}},
      {"no effect at rest", true, StateNormal, 0, 255, EffectLighter, {0x800000}, {0x000080}},
  };
  for (const auto& c : cases) {
    // Two rows and eight columns give room for up to five pixels drawn from column 1.
    PaintFixture f(8, 2);
    f.surface.FillRect({0, 0, 8, 2}, 0x000000);
    f.record.Enabled = c.enabled;
    f.record.PaintState = c.state;
    f.record.DisabledPictureMode = c.disabledMode;
    f.record.PictureOpacity = static_cast<std::uint8_t>(c.opacity);
    // Both opacities are set, so the hot cases blend at the same opacity as the rest cases.
    f.record.PictureOpacityOnOver = static_cast<std::uint8_t>(c.opacity);
    f.record.PictureEffectOnOver = c.effect;
    f.record.PictureEffectOnDown = c.effect;
    const Picture p = Row(c.source);
    auto ctx = f.Context();
    BlendPictureRgb(ctx, 1, 0, p.width, 1, p, kNoColor, kNoColor);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(f.surface.GetPixel(1 + static_cast<int>(i), 0), c.expected[i])
          << c.name << " pixel " << i << std::hex << " got 0x" << f.surface.GetPixel(1 + static_cast<int>(i), 0);
    }
    // Column 0 lies left of the drawn rectangle and must stay untouched.
    EXPECT_EQ(f.surface.GetPixel(0, 0), 0x000000) << c.name;
  }
}

// Opacity 254 pulls even white over white down to 0xFE, so any opacity under 255 changes the face.
TEST(BlendPictureRgb, WhiteOverWhiteComesOutSlightlyDarker) {
  PaintFixture f(2, 1);
  f.surface.FillRect({0, 0, 2, 1}, 0xFFFFFF);
  f.record.PictureOpacity = 254;
  auto ctx = f.Context();
  BlendPictureRgb(ctx, 0, 0, 1, 1, Row({0xFFFFFF}), kNoColor, kNoColor);
  EXPECT_EQ(f.surface.GetPixel(0, 0), 0xFEFEFE);
}

// The first pixel is the masked or background one and the second is opaque blue, read back as
// 0xFF0000, in every case.
TEST(BlendPictureRgb, MaskColorAndIconBackground) {
  struct Case {
    const char* name;
    bool useMask;
    Picture picture;
    Color transparent;
    Color expectedFirst;  // the masked or background pixel
  };
  // The icon's first pixel is fully clear; the one opaque pixel is set below.
  Picture icon = SolidPicture(PictureKind::Icon, 2, 1, 0x00000000);
  icon.pixels[1] = 0xFF0000FF;
  // With the mask on, a pixel equal to the transparent color, or the icon's clear pixel, leaves
  // the 0x336699 face; with it off, both come out as the color passed as transparent.
  const Case cases[] = {
      {"mask on: mask-colored pixels are left", true, Row({0xE0E0E0, 0x0000FF}), 0xE0E0E0, 0x336699},
      {"mask off: every pixel is drawn", false, Row({0xE0E0E0, 0x0000FF}), 0xE0E0E0, 0xE0E0E0},
      {"icon background is transparent with the mask on", true, icon, 0xC0C0C0, 0x336699},
      {"icon background shows light grey with the mask off", false, icon, 0xC0C0C0, 0xC0C0C0},
  };
  for (const auto& c : cases) {
    PaintFixture f(2, 1);
    f.surface.FillRect({0, 0, 2, 1}, 0x336699);
    f.record.UseMaskColor = c.useMask;
    auto ctx = f.Context();
    BlendPictureRgb(ctx, 0, 0, 2, 1, c.picture, c.transparent, kNoColor);
    EXPECT_EQ(f.surface.GetPixel(0, 0), c.expectedFirst) << c.name;
    EXPECT_EQ(f.surface.GetPixel(1, 0), 0xFF0000) << c.name;
  }
}

// Alpha and opacity multiply, so alpha 0x80 or opacity 128 both give 0x7F over black. A tint
// replaces the color and keeps the alpha, so a half-alpha tint of 0x0000FF gives 0x00007F.
TEST(BlendPictureArgb, AlphaScalesOpacityAndTintMakesASilhouette) {
  struct Case {
    const char* name;
    std::uint32_t argb;
    int opacity;
    Color tint;
    Color expected;
  };
  const Case cases[] = {
      {"half alpha", 0x80FFFFFF, 255, kNoColor, 0x7F7F7F},  {"half opacity", 0xFFFFFFFF, 128, kNoColor, 0x7F7F7F},
      {"clear pixel", 0x00FFFFFF, 255, kNoColor, 0x000000}, {"opaque tint", 0xFF123456, 255, 0x0000FF, 0x0000FF},
      {"half tint", 0x80123456, 255, 0x0000FF, 0x00007F},
  };
  for (const auto& c : cases) {
    PaintFixture f(1, 1);
    f.surface.FillRect({0, 0, 1, 1}, 0x000000);
    f.record.PictureOpacity = static_cast<std::uint8_t>(c.opacity);
    auto ctx = f.Context();
    BlendPictureArgb(ctx, 0, 0, 1, 1, SolidPicture(PictureKind::Bitmap, 1, 1, c.argb, true), c.tint);
    EXPECT_EQ(f.surface.GetPixel(0, 0), c.expected) << c.name;
  }
}

// Hot falls back to Normal; Down falls back to Hot, then Normal; a checked check-mode button at
// rest uses Down.
TEST(DrawContent, PictureChoiceByStateAndValue) {
  const Picture normal = SolidPicture(PictureKind::Bitmap, 2, 2, 0xFF0000FF);
  const Picture hot = SolidPicture(PictureKind::Bitmap, 2, 2, 0xFF00FF00);
  const Picture down = SolidPicture(PictureKind::Bitmap, 2, 2, 0xFFFF0000);
  struct Case {
    int state;
    bool checked;
    bool withHot, withDown;
    PictureSlot expected;
  };
  const Case cases[] = {
      {StateNormal, false, true, true, PictureSlot::Normal}, {StateHot, false, true, true, PictureSlot::Hot},
      {StateHot, false, false, true, PictureSlot::Normal},   {StateDown, false, true, true, PictureSlot::Down},
      {StateDown, false, true, false, PictureSlot::Hot},     {StateDown, false, false, false, PictureSlot::Normal},
      {StateNormal, true, true, true, PictureSlot::Down},
  };
  for (const auto& c : cases) {
    ButtonRecord r;
    r.PaintState = c.state;
    r.Mode = c.checked ? ModeCheck : ModePush;
    r.Value = c.checked;
    r.PictureNormal = normal;
    if (c.withHot) r.PictureHot = hot;
    if (c.withDown) r.PictureDown = down;
    EXPECT_EQ(ChoosePicture(r), c.expected) << c.state << c.checked << c.withHot << c.withDown;
  }
}

// A 4 by 4 picture centred in 40 by 20 lands at (18, 8), since (40 - 4) / 2 = 18 and (20 - 4) / 2
// = 8. When hot, the picture is drawn at (16, 6) while a grey silhouette stays at the rect, so
// (21, 11) shows only silhouette and (22, 12) stays white.
TEST(DrawContent, PushOnHoverAndShadow) {
  PaintFixture f(40, 20);
  f.surface.FillRect({0, 0, 40, 20}, 0xFFFFFF);
  f.record.BackColor = 0xFFFFFF;
  f.record.PictureNormal = SolidPicture(PictureKind::Bitmap, 4, 4, 0xFF0000FF);
  f.record.UseMaskColor = false;
  f.record.PicturePushOnHover = true;
  f.record.PictureShadow = true;
  f.record.PaintState = StateHot;
  auto ctx = f.Context();
  DrawContent(ctx);
  // centred picture at (18, 8): silhouette stays there, the picture rises 2 up and left
  EXPECT_EQ(f.record.content.pictureRect, (Rect{18, 8, 22, 12}));
  EXPECT_EQ(f.surface.GetPixel(21, 11), 0xC0C0C0);
  EXPECT_EQ(f.surface.GetPixel(16, 6), 0xFF0000);
  EXPECT_EQ(f.surface.GetPixel(22, 12), 0xFFFFFF) << "no shadow while lifted";

  // At rest the picture sits on its rect and covers the shadow, so (21, 11) is the picture and
  // only the offset shadow pixels show the shifted greys.
  f.record.PaintState = StateNormal;
  f.surface.FillRect({0, 0, 40, 20}, 0xFFFFFF);
  DrawContent(ctx);
  // base = avg(0x808080, white) = 0xC0C0C0; far shadow shift +0.05, near shadow shift -0.1
  EXPECT_EQ(f.surface.GetPixel(23, 13), 0xCDCDCD);
  EXPECT_EQ(f.surface.GetPixel(22, 12), 0xA6A6A6);
  EXPECT_EQ(f.surface.GetPixel(21, 11), 0xFF0000);
}

}  // namespace
}  // namespace styled_button
