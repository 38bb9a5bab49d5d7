// The window shape a ButtonStyle gives the surface: its rounded corner, or the plain rectangle.
#pragma once

#include "styled_button/drawing/raster_surface.h"
#include "styled_button/record/button_record.h"

namespace styled_button {

void ApplyWindowShape(const ButtonRecord& record, RasterSurface& s);

}  // namespace styled_button
