// Option buttons: choosing one clears the others of its group, which is the
// option buttons sharing its container.
#include "styled_button/control/kova_button.h"

namespace styled_button {

void KovaButton::SyncOptionGroup() {
  const WindowHandle container = host_.ContainerHandle();
  const WindowHandle own = host_.SurfaceHandle();
  for (KovaButton* other : host_.ParentControls()) {
    if (other == nullptr || other->Host().SurfaceHandle() == own) continue;
    if (other->Host().ContainerHandle() != container || other->Mode() != ModeOption) continue;
    other->SetValue(false);
  }
}

}  // namespace styled_button
