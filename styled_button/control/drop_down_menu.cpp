// The drop-down menu: where it opens for each alignment, and what the button looks
// like once it closes.
#include <array>

#include "styled_button/control/interaction_steps.h"
#include "styled_button/control/kova_button.h"
#include "styled_button/drawing/color_arithmetic.h"

namespace styled_button {

namespace {

enum class FlagChange { Keep, Set, Add };

struct MenuPlacement {
  bool x_at_width;   // X is the button's width, else 0
  bool y_at_height;  // Y is the button's height, else 0
  FlagChange change;
  std::int32_t flags;
};

// One row per MenuAlign 0-7. The changed flags stay stored for later openings.
constexpr std::array<MenuPlacement, 8> kPlacements = {{
    {false, true, FlagChange::Keep, 0},                                       // below, left edges aligned
    {false, false, FlagChange::Set, kMenuBottomEdgeAtY},                      // above, left edges aligned
    {false, false, FlagChange::Add, kMenuRightEdgeAtX},                       // left, top edges aligned
    {true, false, FlagChange::Keep, 0},                                       // right, top edges aligned
    {false, false, FlagChange::Set, kMenuRightEdgeAtX | kMenuBottomEdgeAtY},  // above and left
    {false, true, FlagChange::Add, kMenuRightEdgeAtX},                        // below and left
    {true, false, FlagChange::Set, kMenuBottomEdgeAtY},                       // above and right
    {true, true, FlagChange::Keep, 0},                                        // below and right
}};

std::int32_t ChangedFlags(std::int32_t flags, const MenuPlacement& placement) {
  switch (placement.change) {
    case FlagChange::Keep: return flags;
    case FlagChange::Set: return placement.flags;
    case FlagChange::Add: return flags | placement.flags;
  }
  return flags;
}

}  // namespace

void KovaButton::ShowDropDownMenu() {
  ButtonRecord& r = record_;
  const int height = RoundEven(host_.ScaleHeight());
  const int width = RoundEven(host_.ScaleWidth());
  r.MenuShowing = true;
  if (r.MenuAlign < 0 || r.MenuAlign >= static_cast<std::int32_t>(kPlacements.size())) {
    r.MenuShowing = false;
    return;
  }
  const MenuPlacement& placement = kPlacements[static_cast<std::size_t>(r.MenuAlign)];
  r.MenuFlags = ChangedFlags(r.MenuFlags, placement);
  const int x = placement.x_at_width ? width : 0;
  const int y = placement.y_at_height ? height : 0;
  const HostObject menu{HostObjectKind::Menu, r.AttachedMenu};
  const HostObject default_item =
      r.DefaultMenuItem != 0 ? HostObject{HostObjectKind::MenuItem, r.DefaultMenuItem} : HostObject{};
  host_.ShowPopupMenu(menu, x, y, r.MenuFlags, default_item);

  // Closed over the button: the press that closed it must not open it again.
  if (host_.PointerOverSurface()) {
    r.MenuNoReopen = true;
    return;
  }
  r.ButtonHeld = false;
  r.PointerOver = false;
  r.SpaceHeld = false;
  r.MenuNoReopen = false;
  r.MenuShowing = false;
  ForceState(*this, StateNormal);
}

}  // namespace styled_button
