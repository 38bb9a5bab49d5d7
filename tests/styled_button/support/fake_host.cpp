/*
 * Implements the recording side of FakeHost. Each setter stores its argument in the matching
 * public field and appends one line to calls, so tests can check both the resulting state and the
 * order of service calls. Handles and colors are logged in hex. A few calls answer from fields the
 * test set: SetSurfaceMouseIcon follows accept_mouse_icon, CreateTooltipWindow hands out
 * next_tooltip, and ShowPopupMenu runs while_menu_open.
 */
#include "support/fake_host.h"

#include <sstream>

namespace styled_button_test {

namespace {

// std::hex writes lowercase digits after the "0x" prefix, so handle 0x1000 logs as "0x1000" and
// the value 255 logs as "0xff".
std::string Hex(std::uint64_t v) {
  std::ostringstream out;
  out << "0x" << std::hex << v;
  return out.str();
}

}  // namespace

FakeHost::FakeHost() = default;

// Returns the rest of each matching line after the prefix, so with the prefix "PropertyChanged "
// the line "PropertyChanged Caption" yields "Caption". An empty prefix returns every line
// unchanged.
std::vector<std::string> FakeHost::CallsStartingWith(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    if (c.starts_with(prefix)) out.push_back(c.substr(prefix.size()));
  }
  return out;
}

void FakeHost::SetSizeTwips(int width, int height) {
  width_twips = width;
  height_twips = height;
  calls.push_back("SetSizeTwips " + std::to_string(width) + " " + std::to_string(height));
}

void FakeHost::SetSurfaceEnabled(bool enabled) {
  surface_enabled = enabled;
  calls.push_back(std::string("SetSurfaceEnabled ") + (enabled ? "1" : "0"));
}

void FakeHost::SetSurfaceForeColor(Color color) {
  surface_fore_color = color;
  calls.push_back("SetSurfaceForeColor " + Hex(static_cast<std::uint32_t>(color)));
}

void FakeHost::SetSurfaceFont(const FontSpec& font) {
  surface_font = font;
  calls.push_back("SetSurfaceFont " + font.faceName);
}

void FakeHost::SetSurfacePointer(std::int16_t code) {
  surface_pointer = code;
  calls.push_back("SetSurfacePointer " + std::to_string(code));
}

bool FakeHost::SetSurfaceMouseIcon(const Picture& icon) {
  // The attempt is logged whether or not it is accepted. When accept_mouse_icon is false, the
  // stored icon is left as it was and the control gets false back.
  calls.push_back(icon.IsSet() ? "SetSurfaceMouseIcon set" : "SetSurfaceMouseIcon none");
  if (!accept_mouse_icon) return false;
  surface_mouse_icon = icon;
  return true;
}

void FakeHost::SetAccessKeys(std::string_view keys) {
  access_keys = keys;
  calls.push_back("SetAccessKeys " + access_keys);
}

void FakeHost::SetHostToolTipText(std::string_view text) {
  host_tooltip_text = text;
  calls.push_back("SetHostToolTipText " + host_tooltip_text);
}

void FakeHost::PropertyChanged(std::string_view name) { calls.push_back("PropertyChanged " + std::string(name)); }

void FakeHost::ShowPopupMenu(const HostObject& menu, int x, int y, int flags, const HostObject& default_item) {
  popup_menus.push_back({menu, x, y, flags, default_item});
  calls.push_back("ShowPopupMenu " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(flags));
  // The hook runs after the call is recorded, so any calls it causes appear after the
  // ShowPopupMenu line.
  if (while_menu_open) while_menu_open();
}

void FakeHost::ShowMessageBox(std::string_view text, std::string_view title, platform::MessageBoxIcon icon) {
  calls.push_back("ShowMessageBox " + std::string(title) + "|" + std::string(text) + "|" +
                  std::to_string(static_cast<int>(icon)));
}

void FakeHost::OpenUrl(std::string_view address) { calls.push_back("OpenUrl " + std::string(address)); }

void FakeHost::SetCapture() {
  has_capture = true;
  calls.push_back("SetCapture");
}

void FakeHost::ReleaseCapture() {
  has_capture = false;
  calls.push_back("ReleaseCapture");
}

CursorHandle FakeHost::LoadHandCursor() {
  calls.push_back("LoadHandCursor");
  return hand_cursor;
}

void FakeHost::SetCursor(CursorHandle c) {
  cursor = c;
  calls.push_back("SetCursor " + Hex(c));
}

void FakeHost::SendTabKey(bool shift) { calls.push_back(shift ? "SendTabKey +{TAB}" : "SendTabKey {TAB}"); }

void FakeHost::TrackPointerLeave(WindowHandle window) { calls.push_back("TrackPointerLeave " + Hex(window)); }

WindowHandle FakeHost::CreateTooltipWindow(const TooltipSpec& wanted) {
  // The wanted spec is recorded even when creation fails. While next_tooltip is 0, every call
  // returns 0; otherwise handles come in sequence, 0x5000 and then 0x5001.
  tooltips_created.push_back(wanted);
  calls.push_back("CreateTooltipWindow");
  if (next_tooltip == 0) return 0;
  return next_tooltip++;
}

void FakeHost::DestroyTooltipWindow(WindowHandle tooltip) {
  tooltips_destroyed.push_back(tooltip);
  calls.push_back("DestroyTooltipWindow " + Hex(tooltip));
}

}  // namespace styled_button_test
