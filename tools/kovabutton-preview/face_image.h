// A painted surface as an image a picture file or a painter can take.
#pragma once

#include <QImage>

#include "styled_button/drawing/raster_surface.h"

namespace styled_button::preview {

// The face with alpha; pixels outside the window shape are fully transparent, so whatever
// the image is drawn onto shows there, as the parent window would.
QImage FaceImage(const RasterSurface& s);

}  // namespace styled_button::preview
