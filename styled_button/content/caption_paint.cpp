/*
 * Draws the caption text, optionally behind one to four offset copies that give it a raised,
 * sunken, shadow or outline look. PaintCaptionEffect takes the copies' color and offsets from a
 * table indexed by CaptionEffects, draws each copy through PaintCaptionText, and finishes with the
 * caption in its plain color on top.
 */
#include "styled_button/content/caption_paint.h"

#include <span>

#include "styled_button/drawing/color_arithmetic.h"

namespace styled_button {
namespace {

struct Offset {
  int dx;
  int dy;
};

// Each effect: the color of its copies (from B, or a fixed grey) and where they stand.
struct EffectLook {
  float shift;
  bool fixedGrey;
  std::span<const Offset> offsets;
};

constexpr Offset kUpLeft[] = {{-1, -1}};
constexpr Offset kDownRight[] = {{1, 1}};
constexpr Offset kAround[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Indexed by CaptionEffects 1..5.
const EffectLook kEffects[] = {
    {0.14f, false, kUpLeft},     // raised
    {0.14f, false, kDownRight},  // sunken
    {0.0f, true, kDownRight},    // shadow
    {0.1f, false, kAround},      // light outline
    {-0.1f, false, kAround},     // dark outline
};

}  // namespace

Color PlainCaptionColor(const PaintContext& ctx) {
  if (!ctx.record.Enabled) return ResolveColor(ctx.colors, SystemColor(platform::kColorGrayText));
  return ResolveColor(ctx.colors, ctx.record.ForeColor);
}

void PaintCaptionText(PaintContext& ctx, const Rect& rect, Color color, int dx, int dy) {
  unsigned flags = kTextCentre | kTextWordBreak;
  if (ctx.record.RightToLeft) flags |= kTextRtlReading;
  // The surface's text color is restored afterwards, so a later reader such as DrawDropDownGlyph
  // sees the color set before.
  const Color previous = ctx.surface.TextColor();
  ctx.surface.SetTextColor(color);
  ctx.text.Draw(ctx.surface, ctx.record.Caption, ctx.record.Font, rect.Moved(dx, dy), flags, color);
  ctx.surface.SetTextColor(previous);
}

void PaintCaptionEffect(PaintContext& ctx) {
  const int effect = ctx.record.CaptionEffects;
  const Rect& rect = ctx.record.content.captionRect;
  if (effect >= CaptionRaised && effect <= CaptionDarkOutline) {
    // The table starts at effect 1, hence effect-1; values outside
    // CaptionRaised..CaptionDarkOutline draw no copies.
    const EffectLook& look = kEffects[effect - 1];
    // Copies use BackColor shifted by the table's fraction, for example +0.14 for raised and -0.1
    // for a dark outline. Shadow copies use the fixed 0xC0C0C0 instead.
    const Color color = look.fixedGrey ? ResolveColor(ctx.colors, 0xC0C0C0)
                                       : ShiftChannels(ResolveColor(ctx.colors, ctx.record.BackColor), look.shift);
    for (const Offset& o : look.offsets) PaintCaptionText(ctx, rect, color, o.dx, o.dy);
  }
  PaintCaptionText(ctx, rect, PlainCaptionColor(ctx), 0, 0);
}

}  // namespace styled_button
