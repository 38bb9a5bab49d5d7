// The control's methods: the drop-down menu attachment, the website and the about box.
#include "styled_button/control/kova_button.h"

namespace styled_button {

void KovaButton::SetPopupMenu(const HostObject& menu, std::int32_t align, std::int32_t flags,
                              const HostObject& default_item) {
  // Anything other than a menu leaves the earlier attachment untouched.
  if (menu.kind != HostObjectKind::Menu) return;
  record_.AttachedMenu = menu.id;
  record_.MenuAlign = align;
  record_.MenuFlags = flags;
  // A default item that is not a menu item is stored as 0.
  record_.DefaultMenuItem = default_item.kind == HostObjectKind::MenuItem ? default_item.id : 0;
  record_.MenuAttached = true;
}

// Unsetting clears MenuNoReopen too, but leaves MenuAlign and MenuFlags holding their last values.
void KovaButton::UnsetPopupMenu() {
  record_.AttachedMenu = 0;
  record_.DefaultMenuItem = 0;
  record_.MenuAttached = false;
  record_.MenuNoReopen = false;
}

// The address is passed on to the host unchanged.
void KovaButton::OpenWebsite(std::string_view address) { host_.OpenUrl(address); }

void KovaButton::About() {
  host_.ShowMessageBox(
      "KovaButton v 1.02\n"
      "Ostrel button control\n"
      "Drawn by the Ostrel team for tarvik and selmor.",
      "About", platform::MessageBoxIcon::kInformation);
}

}  // namespace styled_button
