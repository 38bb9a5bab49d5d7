// Gallery=: every ButtonStyle in every look of gallery_layout.h and every color scheme,
// labelled, on one picture.
#pragma once

#include <QImage>

#include "platform/system_colors.h"
#include "preview_arguments.h"
#include "styled_button/drawing/theme_engine.h"

namespace styled_button::preview {

// Each cell starts as a new control with the cell's style and scheme and their style
// defaults; the command line's properties and flags go on top, then the cell's look. The
// grid decides ButtonStyle, ColorScheme and State; BackColor (or the gallery's own color)
// colors the custom scheme only, as a color of one's own turns a real control's scheme custom.
QImage PaintGallery(const PreviewRequest& req, const platform::SystemColors& colors, ThemeEngine& theme);

}  // namespace styled_button::preview
