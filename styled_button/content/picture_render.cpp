/*
 * Composes the button's current picture onto the surface pixel by pixel. ChoosePicture picks the
 * down, hot or normal picture with fallbacks, and DrawCurrentPicture routes it to the alpha or the
 * non-alpha blend. Each blend copies the destination block out, mixes every source pixel into it
 * using an opacity and effect worked out from the record's state, and copies the block back. Icons
 * are first flattened over their mask color. CastPictureShadow draws two tinted silhouettes before
 * the picture itself.
 */
#include "styled_button/content/picture_render.h"

#include <algorithm>

#include "styled_button/drawing/color_arithmetic.h"

namespace styled_button {
namespace {

// How the picture is composed this redraw.
struct BlendLook {
  int effect = EffectNone;  // lighter or darker, for the hot and down states
  int opacity = 0;          // 0 invisible .. 255 opaque
  bool grey = false;
};

int EffectFor(const ButtonRecord& r) {
  if (r.PaintState == StateHot) return r.PictureEffectOnOver;
  if (r.PaintState == StateDown) return r.PictureEffectOnDown;
  return EffectNone;
}

int DisabledOpacity(const ButtonRecord& r) {
  switch (r.DisabledPictureMode) {
    case DisabledFaint: return 52;
    // DisabledGrey scales PictureOpacity by three quarters, so 200 gives 150. DisabledFaint uses a
    // fixed 52, and any other mode hides the picture.
    case DisabledGrey: return RoundEven(r.PictureOpacity * 0.75);
    default: return 0;
  }
}

bool GreyLook(const ButtonRecord& r) { return !r.Enabled && r.DisabledPictureMode == DisabledGrey; }

// Opacity of a picture without alpha: the hover opacity applies even to a disabled button.
BlendLook RgbLook(const ButtonRecord& r) {
  int a = r.Enabled ? r.PictureOpacity : DisabledOpacity(r);
  // Unlike ArgbLook, here hover overrides even the disabled opacity.
  if (r.PaintState == StateHot) a = r.PictureOpacityOnOver;
  return {EffectFor(r), a, GreyLook(r)};
}

BlendLook ArgbLook(const ButtonRecord& r) {
  int o = DisabledOpacity(r);
  if (r.Enabled) o = r.PaintState == StateHot ? r.PictureOpacityOnOver : r.PictureOpacity;
  return {EffectFor(r), o, GreyLook(r)};
}

// The sum is divided by 256, not 255: v=255, d=0, a=128 gives 127.
int Mix(int v, int d, int a) { return (v * a + d * (255 - a)) / 256; }

// Green, red and blue are weighted 0.59, 0.3 and 0.11, and the red term is rounded on its own
// before the sum.
int GreyOf(const Channels& s) { return RoundEven(0.59 * s.g + RoundEven(0.3 * s.r) + 0.11 * s.b); }

// One destination pixel from its source color at opacity a (1..255).
Channels ComposePixel(const ButtonRecord& r, const BlendLook& look, Channels s, Channels d, int a, Color tint) {
  const auto put = [a](int v, int dv) { return a == 255 ? v : Mix(v, dv, a); };
  // A tint replaces the source colors entirely, drawing the picture's shape in one color. The grey
  // look and the level tables apply only when there is no tint.
  if (tint != kNoColor) {
    const Channels k = SplitChannels(tint);
    return {put(k.r, d.r), put(k.g, d.g), put(k.b, d.b)};
  }
  if (look.grey) {
    const int v = GreyOf(s);
    return {put(v, d.r), put(v, d.g), put(v, d.b)};
  }
  const auto level = [&](int ch) {
    // LightLevels and DimLevels map each 0..255 channel value to its level for the lighter or
    // darker effect.
    if (look.effect == EffectLighter) return static_cast<int>(r.LightLevels[static_cast<std::size_t>(ch)]);
    if (look.effect == EffectDarker) return static_cast<int>(r.DimLevels[static_cast<std::size_t>(ch)]);
    return ch;
  };
  return {put(level(s.r), d.r), put(level(s.g), d.g), put(level(s.b), d.b)};
}

Channels PixelChannels(std::uint32_t p) { return SplitChannels(FromPixel(p)); }

std::uint32_t SourceBlock(const Picture& p, int x, int y) {
  // Pixels beyond the picture's own size read as 0xFF000000, so a blend area larger than the
  // picture still gets a source word.
  return x < p.width && y < p.height ? p.At(x, y) : 0xFF000000u;
}

}  // namespace

PictureSlot ChoosePicture(const ButtonRecord& r) {
  // Pressed or checked prefers Down, then Hot, then Normal; otherwise Hot is used only while
  // hovered.
  const bool down = r.PaintState == StateDown || IsChecked(r);
  if (down) {
    if (r.PictureDown.IsSet()) return PictureSlot::Down;
    if (r.PictureHot.IsSet()) return PictureSlot::Hot;
    return r.PictureNormal.IsSet() ? PictureSlot::Normal : PictureSlot::None;
  }
  if (r.PaintState == StateHot && r.PictureHot.IsSet()) return PictureSlot::Hot;
  return r.PictureNormal.IsSet() ? PictureSlot::Normal : PictureSlot::None;
}

const Picture& PictureIn(const ButtonRecord& r, PictureSlot slot) {
  static const Picture kEmpty;
  switch (slot) {
    case PictureSlot::Normal: return r.PictureNormal;
    case PictureSlot::Hot: return r.PictureHot;
    case PictureSlot::Down: return r.PictureDown;
    case PictureSlot::None: break;
  }
  return kEmpty;
}

bool HasAlphaChannel(const Picture& picture) { return picture.kind == PictureKind::Bitmap && picture.hasAlpha; }

std::vector<std::uint32_t> RenderIconOver(const Picture& icon, int w, int h, Color fill) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0), ToPixel(fill));
  // The block starts filled, so an icon without a size returns fill alone.
  if (icon.width <= 0 || icon.height <= 0) return out;
  const Channels f = SplitChannels(fill);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // nearest source pixel when the size differs from the icon's own
      const std::uint32_t p = icon.At(x * icon.width / w, y * icon.height / h);
      const int a = static_cast<int>(p >> 24);
      const Channels s = PixelChannels(p);
      // This blends over the fill with rounding to nearest: a=128, sv=255, fv=0 gives
      // (32640+127)/255=128.
      const auto over = [a](int sv, int fv) { return (sv * a + fv * (255 - a) + 127) / 255; };
      out[static_cast<std::size_t>(y) * w + x] = ToPixel(JoinChannels(over(s.r, f.r), over(s.g, f.g), over(s.b, f.b)));
    }
  }
  return out;
}

void BlendPictureRgb(PaintContext& ctx, int x, int y, int w, int h, const Picture& picture, Color transparent,
                     Color tint) {
  if (w == 0 || h == 0 || !picture.IsSet()) return;
  const ButtonRecord& r = ctx.record;
  const BlendLook look = RgbLook(r);
  std::vector<std::uint32_t> source;
  // Only icons are rendered first; bitmaps are read straight from the picture through SourceBlock.
  if (picture.kind == PictureKind::Icon) source = RenderIconOver(picture, w, h, transparent);
  std::vector<std::uint32_t> dest = ctx.surface.CopyOut(x, y, w, h);
  // The mask is dropped only after the icon render has used it as fill, so with UseMaskColor off
  // no pixel is skipped.
  if (!r.UseMaskColor) transparent = kNoColor;
  // At opacity 0 the block is copied back unchanged.
  if (look.opacity > 0) {
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col) {
        const std::uint32_t sp =
            source.empty() ? SourceBlock(picture, col, row) : source[static_cast<std::size_t>(row) * w + col];
        // The match uses the surface's nearest color, so the mask is compared against what the
        // device would show.
        if (ctx.surface.NearestColor(FromPixel(sp)) == transparent) continue;
        std::uint32_t& dp = dest[static_cast<std::size_t>(row) * w + col];
        dp = ToPixel(JoinChannels(ComposePixel(r, look, PixelChannels(sp), PixelChannels(dp), look.opacity, tint)));
      }
    }
  }
  ctx.surface.CopyInSmooth(x, y, w, h, dest);
}

void BlendPictureArgb(PaintContext& ctx, int x, int y, int w, int h, const Picture& picture, Color tint) {
  if (w == 0 || h == 0 || !picture.IsSet()) return;
  const ButtonRecord& r = ctx.record;
  const BlendLook look = ArgbLook(r);
  std::vector<std::uint32_t> dest = ctx.surface.CopyOut(x, y, w, h);
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const std::uint32_t sp = SourceBlock(picture, col, row);
      // Each pixel's alpha is scaled by the look's opacity: alpha 200 at opacity 128 gives 100.
      // Pixels whose result is 0 are skipped.
      const int a = static_cast<int>(sp >> 24) * look.opacity / 255;
      if (a == 0) continue;
      std::uint32_t& dp = dest[static_cast<std::size_t>(row) * w + col];
      dp = ToPixel(JoinChannels(ComposePixel(r, look, PixelChannels(sp), PixelChannels(dp), a, tint)));
    }
  }
  ctx.surface.CopyInSmooth(x, y, w, h, dest);
}

void DrawCurrentPicture(PaintContext& ctx, const Rect& rect, Color tint) {
  const ButtonRecord& r = ctx.record;
  const Picture& picture = PictureIn(r, r.content.currentPicture);
  if (HasAlphaChannel(picture)) {
    BlendPictureArgb(ctx, rect.left, rect.top, r.content.pw, r.content.ph, picture, tint);
    return;
  }
  // A mask color given as a system color is resolved, so it can match a picture pixel at all.
  const Color transparent =
      picture.kind == PictureKind::Icon ? ResolveColor(ctx.colors, 0xC0C0C0) : ResolveColor(ctx.colors, r.MaskColor);
  BlendPictureRgb(ctx, rect.left, rect.top, r.content.pw, r.content.ph, picture, transparent, tint);
}

void CastPictureShadow(PaintContext& ctx) {
  // The silhouettes use the average of 0x808080 and BackColor, shifted by +0.05 for the far copy
  // at (2,2) and by -0.1 for the nearer copy at (1,1). The untinted picture is drawn last, over
  // both.
  const Color base = AverageColors(ResolveColor(ctx.colors, 0x808080), ResolveColor(ctx.colors, ctx.record.BackColor));
  const Rect at = ctx.record.content.pictureRect;
  DrawCurrentPicture(ctx, at.Moved(2, 2), ShiftChannels(base, 0.05f));
  DrawCurrentPicture(ctx, at.Moved(1, 1), ShiftChannels(base, -0.1f));
  DrawCurrentPicture(ctx, at, kNoColor);
}

}  // namespace styled_button
