// The content/ layer: what stands on a face whatever its style: the caption's
// layout and painting, pictures, and the drop-down symbol. It may include
// drawing/, record/ and platform/, never a painter or the control.
//
// Where the caption, the picture and the drop-down symbol stand on the face.
#pragma once

#include "styled_button/drawing/text_engine.h"
#include "styled_button/record/button_record.h"

namespace styled_button {

// A drop-down symbol or separator is shown.
bool DropDownOn(const ButtonRecord& r);

// The caption's place on a face of r.W x r.H (scale size scaleW x scaleH) with the current
// picture of r.content.pw x r.content.ph: measured, aligned, moved aside for the picture,
// and kept `inset` pixels inside the edges where the style asks for it (inset > 0).
Rect LayoutCaption(const ButtonRecord& r, TextEngine& text, float scaleW, float scaleH, int inset);

// Places the picture from the caption rectangle into r.content.placedPicture; without a
// PictureNormal the last placement stays.
void PlacePicture(ButtonRecord& r);

// The drop-down symbol's box at the right edge of a W x H face.
Rect DropDownBox(int W, int H);

}  // namespace styled_button
