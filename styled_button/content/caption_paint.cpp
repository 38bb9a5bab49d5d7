#include "styled_button/content/caption_paint.h"

#include <span>

#include "styled_button/drawing/colour_arithmetic.h"

namespace styled_button {
namespace {

struct Offset {
  int dx;
  int dy;
};

// Each effect: the colour of its copies (from B, or a fixed grey) and where they stand.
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

Colour PlainCaptionColour(const PaintContext& ctx) {
  if (!ctx.record.Enabled) return ResolveColor(ctx.colours, SystemColour(platform::kColourGrayText));
  return ResolveColor(ctx.colours, ctx.record.ForeColor);
}

void PaintCaptionText(PaintContext& ctx, const Rect& rect, Colour colour, int dx, int dy) {
  unsigned flags = kTextCentre | kTextWordBreak;
  if (ctx.record.RightToLeft) flags |= kTextRtlReading;
  const Colour previous = ctx.surface.TextColour();
  ctx.surface.SetTextColour(colour);
  ctx.text.Draw(ctx.surface, ctx.record.Caption, ctx.record.Font, rect.Moved(dx, dy), flags, colour);
  ctx.surface.SetTextColour(previous);
}

void PaintCaptionEffect(PaintContext& ctx) {
  const int effect = ctx.record.CaptionEffects;
  const Rect& rect = ctx.record.content.captionRect;
  if (effect >= CaptionRaised && effect <= CaptionDarkOutline) {
    const EffectLook& look = kEffects[effect - 1];
    const Colour colour = look.fixedGrey ? ResolveColor(ctx.colours, 0xC0C0C0)
                                         : ShiftChannels(ResolveColor(ctx.colours, ctx.record.BackColor), look.shift);
    for (const Offset& o : look.offsets) PaintCaptionText(ctx, rect, colour, o.dx, o.dy);
  }
  PaintCaptionText(ctx, rect, PlainCaptionColour(ctx), 0, 0);
}

}  // namespace styled_button
