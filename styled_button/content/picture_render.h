// Composing the button's picture onto the face: mask color, opacity, effects, grey and
// disabled looks, silhouettes and shadow.
#pragma once

#include <cstdint>
#include <vector>

#include "styled_button/drawing/paint_context.h"
#include "styled_button/record/picture.h"

namespace styled_button {

// The picture property for the paint state and value, and which one it is.
PictureSlot ChoosePicture(const ButtonRecord& r);
const Picture& PictureIn(const ButtonRecord& r, PictureSlot slot);

// A bitmap of 32 bits per pixel with its own alpha.
bool HasAlphaChannel(const Picture& picture);

// An icon drawn at w x h over a block filled with `fill`: 0xFFRRGGBB words, top row first.
std::vector<std::uint32_t> RenderIconOver(const Picture& icon, int w, int h, Color fill);

// A picture without alpha composed at (x, y); pixels showing as `transparent` are left, a
// tint other than -1 draws a silhouette.
void BlendPictureRgb(PaintContext& ctx, int x, int y, int w, int h, const Picture& picture, Color transparent,
                     Color tint);
// A 32-bit picture composed through its alpha bytes.
void BlendPictureArgb(PaintContext& ctx, int x, int y, int w, int h, const Picture& picture, Color tint);

// The current picture at its natural size, at rect's top-left.
void DrawCurrentPicture(PaintContext& ctx, const Rect& rect, Color tint);

// Two silhouettes behind the picture, then the picture again over them.
void CastPictureShadow(PaintContext& ctx);

}  // namespace styled_button
