// Whether the desktop composites windows: only then do a window's translucent pixels
// show what lies beneath; without it they show black.
#pragma once

namespace styled_button {

// On X11, whether a compositing manager holds the screen's selection; other platforms
// (Wayland, the offscreen platform) always composite.
bool DesktopComposites();

}  // namespace styled_button
