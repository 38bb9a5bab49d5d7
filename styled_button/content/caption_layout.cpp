/*
 * Places the caption, the picture and the drop-down box on a button face, in pixels. LayoutCaption
 * measures the caption with word wrap, aligns it by CaptionAlign, pushes it aside for a set
 * picture, shifts it clear of the drop-down and clamps it to a theme inset. PlacePicture works
 * from the rectangle stored in r.content.captionRect, so it places the picture against the caption
 * only once that rectangle holds LayoutCaption's result.
 */
#include "styled_button/content/caption_layout.h"

#include <algorithm>

#include "styled_button/drawing/color_arithmetic.h"

namespace styled_button {
namespace {

// Measuring width: room is left for the drop-down symbol, more when the picture sits on the right.
int MeasureWidth(const ButtonRecord& r) {
  // The wrap width is W-8 without a drop-down; with one, W=100 gives 84, or 76 when the picture is
  // on the right.
  if (!DropDownOn(r)) return r.W - 8;
  const bool pictureRight = r.PictureAlign == PictureRightEdge || r.PictureAlign == PictureRightOfCaption;
  return r.W - (pictureRight ? 24 : 16);
}

// Only the measured size is kept, at the origin; the later steps move it into place.
Rect MeasureCaption(const ButtonRecord& r, TextEngine& text) {
  unsigned flags = kTextCalcRect | kTextWordBreak;
  if (r.RightToLeft) flags |= kTextRtlReading;
  const Rect m = text.Measure(r.Caption, r.Font, {0, 0, MeasureWidth(r), r.H}, flags);
  return {0, 0, m.Width(), m.Height()};
}

void AlignByCaptionAlign(const ButtonRecord& r, Rect& c) {
  const int tw = c.Width();
  const int th = c.Height();
  const int pw = r.content.pw;
  switch (r.CaptionAlign) {
    case CaptionLeft: c.Move(2, (r.H - th) / 2); break;
    case CaptionCentre:
      // For W=100, text width 40 and picture width 16, left is (100-40+16)/2=38; a drop-down takes
      // a further 8, and a top or bottom picture takes half its width.
      c.Move((r.W - tw + pw) / 2, (r.H - th) / 2);
      if (DropDownOn(r)) c.Move(-8, 0);
      if (r.PictureAlign >= PictureTopEdge && r.PictureAlign <= PictureBelowCaption) c.Move(-(pw / 2), 0);
      break;
    case CaptionRight: c.Move(r.W - tw - 4, (r.H - th) / 2); break;
    default: break;
  }
}

void MakeRoomForPicture(const ButtonRecord& r, Rect& c) {
  const int pw = r.content.pw;
  const int ph = r.content.ph;
  const bool centred = r.CaptionAlign == CaptionCentre;
  switch (r.PictureAlign) {
    case PictureLeftEdge:
    case PictureLeftOfCaption:
      // A left picture resizes the caption only when the caption is not centred and would overlap
      // it. With pw=16, a rect at 2..42 becomes 20..62.
      if (!centred && c.left < pw + 4) {
        c.left = pw + 4;
        c.right += pw + 4;
      }
      break;
    case PictureRightEdge:
    case PictureRightOfCaption:
      // A right picture clips the caption's right edge to W-pw-4 and moves its left edge out by
      // pw+4.
      if (c.right > r.W - pw - 4) {
        c.right = r.W - pw - 4;
        c.left -= pw + 4;
      }
      if (centred) c.Move(-12, 0);
      break;
    case PictureCentre:
      if (centred) c.Move(-16, 0);
      break;
    case PictureTopEdge:
    // Pictures above or below move the caption down or up by half the picture height.
    case PictureAboveCaption: c.Move(0, ph / 2); break;
    case PictureBottomEdge:
    case PictureBelowCaption: c.Move(0, -(ph / 2)); break;
    default: break;
  }
}

// A face drawn by the theme keeps the caption clear of the theme's own edges.
void KeepInside(float scaleW, float scaleH, int inset, Rect& c) {
  c.left = std::max(c.left, inset);
  c.top = std::max(c.top, inset);
  // Only edges past scaleW-inset or scaleH-inset are pulled in, rounded with RoundEven from the
  // float size.
  if (scaleW - inset < c.right) c.right = RoundEven(scaleW - static_cast<double>(inset));
  if (scaleH - inset < c.bottom) c.bottom = RoundEven(scaleH - static_cast<double>(inset));
}

// This is also true for an empty caption, since find_first_not_of then finds nothing.
bool CaptionIsBlank(const std::string& caption) { return caption.find_first_not_of(' ') == std::string::npos; }

}  // namespace

bool DropDownOn(const ButtonRecord& r) { return r.DropDownSymbol != 0 || r.DropDownSeparator; }

Rect LayoutCaption(const ButtonRecord& r, TextEngine& text, float scaleW, float scaleH, int inset) {
  Rect c = MeasureCaption(r, text);
  AlignByCaptionAlign(r, c);
  if (r.PictureNormal.IsSet()) MakeRoomForPicture(r, c);
  // A right-aligned caption with a drop-down moves 16 pixels left to clear the symbol box; this
  // happens after the picture adjustment.
  if (r.CaptionAlign == CaptionRight && DropDownOn(r)) c.Move(-16, 0);
  if (inset > 0) KeepInside(scaleW, scaleH, inset, c);
  return c;
}

void PlacePicture(ButtonRecord& r) {
  if (!r.PictureNormal.IsSet()) return;
  const Rect& c = r.content.captionRect;
  const int pw = r.content.pw;
  const int ph = r.content.ph;
  const bool dropOn = DropDownOn(r);
  Rect& p = r.content.placedPicture;
  // A blank caption or a centred picture puts the picture in the middle of the face, 8 pixels
  // further left when the drop-down is on.
  if (CaptionIsBlank(r.Caption) || r.PictureAlign == PictureCentre) {
    p.left = (r.W - pw) / 2 - (dropOn ? 8 : 0);
    p.top = (r.H - ph) / 2;
  } else {
    switch (r.PictureAlign) {
      case PictureLeftEdge:
        p.left = 3;
        p.top = (r.H - ph) / 2;
        break;
      case PictureLeftOfCaption:
        p.left = c.left - pw - 4;
        p.top = (r.H - ph) / 2;
        break;
      case PictureRightEdge:
        p.left = r.W - pw - 3;
        p.top = (r.H - ph) / 2;
        break;
      case PictureRightOfCaption:
        p.left = c.right + 4;
        p.top = (r.H - ph) / 2;
        break;
      case PictureTopEdge:
        p.left = (r.W - pw) / 2;
        p.top = 4;
        break;
      case PictureAboveCaption:
        p.left = (r.W - pw) / 2;
        p.top = c.top - ph - 2;
        break;
      case PictureBottomEdge:
        p.left = (r.W - pw) / 2;
        p.top = r.H - ph - 4;
        break;
      case PictureBelowCaption:
        p.left = (r.W - pw) / 2;
        p.top = c.bottom + 2;
        break;
      default: break;
    }
    const bool right = r.PictureAlign == PictureRightEdge || r.PictureAlign == PictureRightOfCaption;
    const bool vertical = r.PictureAlign >= PictureTopEdge && r.PictureAlign <= PictureBelowCaption;
    // These shifts keep a right or vertical picture clear of the drop-down box.
    if (dropOn && right) p.left -= 16;
    if (dropOn && vertical) p.left -= 8;
    // After the drop-down shifts, a right picture stays at least 2 pixels past the caption's right
    // edge, even if that pushes it beyond the face.
    if (right && p.left < c.right + 2) p.left = c.right + 2;
  }
  p.right = p.left + pw;
  p.bottom = p.top + ph;
}

// The box is 15 wide at the right edge and spans mid-height: H=24 gives top RoundEven(5)=5 and
// bottom RoundEven(20)=20.
Rect DropDownBox(int W, int H) { return {W - 15, RoundEven(H / 2.0 - 7), W, RoundEven(H / 2.0 + 8)}; }

}  // namespace styled_button
