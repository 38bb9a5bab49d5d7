/*
 * Draws everything on the face after a painter's background, in a fixed order: layout, separator,
 * pressed offset, picture, caption, then the drop-down symbol. LayOut writes sizes and rectangles
 * into record.content, and the later steps read and move them, so sinking must follow layout and
 * come before the layers. The separator samples the face at pixel (7, 7), so it must run after the
 * background and before content covers that pixel.
 */
#include "styled_button/painters/draw_content.h"

#include "styled_button/content/caption_layout.h"
#include "styled_button/content/caption_paint.h"
#include "styled_button/content/drop_down_symbol.h"
#include "styled_button/content/picture_render.h"
#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/drawing/drawing_primitives.h"
#include "styled_button/painters/style_table.h"

namespace styled_button {
namespace {

void LayOut(PaintContext& ctx) {
  ButtonRecord& r = ctx.record;
  // W and H follow the surface's present size, rounded; the caption layout below gets the
  // unrounded sizes.
  r.W = RoundEven(ctx.surface.ScaleWidth());
  r.H = RoundEven(ctx.surface.ScaleHeight());
  r.content.currentPicture = ChoosePicture(r);
  const Picture& picture = PictureIn(r, r.content.currentPicture);
  r.content.pw = picture.width;
  r.content.ph = picture.height;
  r.content.captionRect = LayoutCaption(r, ctx.text, ctx.surface.ScaleWidth(), ctx.surface.ScaleHeight(),
                                        StyleRowOf(r.ButtonStyle).captionInset);
  PlacePicture(r);
  // The drawn picture rectangle starts each redraw from its last placement, so a pressed
  // button does not walk a picture across the face one pixel per redraw.
  r.content.pictureRect = r.content.placedPicture;
  // The drop-down rectangle is only recomputed while a symbol is set.
  if (r.DropDownSymbol != 0) r.content.dropDownRect = DropDownBox(r.W, r.H);
}

void DrawSeparator(PaintContext& ctx) {
  const ButtonRecord& r = ctx.record;
  // Example: with W = 100 and a caption right edge of 95, 92 <= 95, so no separator is drawn;
  // otherwise the lines sit at x = 84 and 85.
  if (!r.DropDownSeparator || r.W - 8 <= r.content.captionRect.right) return;
  // the face color the painter left behind, a shade darker then a shade lighter
  const Color face = ctx.surface.GetPixel(7, 7);
  StrokeLine(ctx.surface, r.W - 16, 3, r.W - 16, r.H - 3, ShiftChannels(face, -0.1f));
  StrokeLine(ctx.surface, r.W - 15, 3, r.W - 15, r.H - 3, ShiftChannels(face, 0.1f));
}

void SinkWhenPressed(ButtonRecord& r) {
  // Because pictureRect was reset from placedPicture in LayOut, this one-pixel shift does not add
  // up over redraws.
  if (r.PaintState != StateDown || !StyleRowOf(r.ButtonStyle).contentSinksWhenDown) return;
  r.content.captionRect.Move(1, 1);
  r.content.pictureRect.Move(1, 1);
  r.content.dropDownRect.Move(1, 1);
}

void DrawPictureLayer(PaintContext& ctx) {
  const ButtonRecord& r = ctx.record;
  const bool lifted = r.PicturePushOnHover && r.PaintState == StateHot;
  // A lifted picture is drawn twice, first with a resolved grey, then two pixels up and left; it
  // casts no shadow.
  if (lifted) {
    DrawCurrentPicture(ctx, r.content.pictureRect, ResolveColor(ctx.colors, 0xC0C0C0));
    DrawCurrentPicture(ctx, r.content.pictureRect.Moved(-2, -2), kNoColor);
  } else {
    DrawCurrentPicture(ctx, r.content.pictureRect, kNoColor);
  }
  if (r.PictureShadow && !lifted) CastPictureShadow(ctx);
}

void DrawCaptionLayer(PaintContext& ctx) {
  const ButtonRecord& r = ctx.record;
  if (r.CaptionEffects != 0) PaintCaptionEffect(ctx);
  Color color = PlainCaptionColor(ctx);
  if (r.Enabled && r.PaintState == StateHot) color = ResolveColor(ctx.colors, r.ForeColorHover);
  PaintCaptionText(ctx, r.content.captionRect, color, 0, 0);
}

void DrawSymbolLayer(PaintContext& ctx) {
  ButtonRecord& r = ctx.record;
  if (r.DropDownSymbol == 0) return;
  // For these styles the symbol moves one pixel more, on top of any SinkWhenPressed shift.
  if (r.PaintState == StateDown && StyleRowOf(r.ButtonStyle).symbolSinksFurther) r.content.dropDownRect.Move(1, 1);
  // the hover color is for the caption only
  ctx.surface.SetTextColor(PlainCaptionColor(ctx));
  DrawDropDownGlyph(ctx, r.DropDownSymbol);
}

}  // namespace

void DrawContent(PaintContext& ctx) {
  LayOut(ctx);
  DrawSeparator(ctx);
  SinkWhenPressed(ctx.record);
  DrawPictureLayer(ctx);
  DrawCaptionLayer(ctx);
  DrawSymbolLayer(ctx);
}

}  // namespace styled_button
