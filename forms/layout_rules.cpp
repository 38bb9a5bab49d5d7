/*
 * Checks a parsed layout against the rules a window needs, and derives from it the focus,
 * access-key and start-up placement decisions. CheckLayout checks the window, then each control
 * through CheckControl, then repeated keys, and last the first focus through CheckFocus. It stops
 * at the first problem and returns its message; an empty string means the layout is sound.
 * CanTakeFocus is the one test shared by the focus check, access-key targets and the tab order
 * built elsewhere.
 */
#include "forms/layout_rules.h"

#include <algorithm>
#include <set>

#include "forms/button_bag.h"
#include "styled_button/persistence/persisted_properties.h"

namespace forms {

// Each channel is masked to one byte after shifting, so the top byte is ignored; e.g. 0x00336699
// gives red 0x99 (153), green 0x66 (102), blue 0x33 (51).
Rgb RgbFromColorRef(std::uint32_t color_ref) {
  return Rgb{static_cast<int>(color_ref & 0xFF), static_cast<int>((color_ref >> 8) & 0xFF),
             static_cast<int>((color_ref >> 16) & 0xFF)};
}

// Labels never take the focus, and neither does any hidden control, whatever its kind.
bool CanTakeFocus(const ControlLayout& control) { return control.visible && control.kind != ControlKind::kLabel; }

// Scans forward only, from the control after the label. Controls [label, label, hidden text box,
// check box] send label 0 to 3. A label with nothing focusable after it gets nullopt.
std::optional<std::size_t> AccessKeyTarget(const WindowLayout& layout, std::size_t label) {
  for (std::size_t i = label + 1; i < layout.controls.size(); ++i) {
    if (CanTakeFocus(layout.controls[i])) return i;
  }
  return std::nullopt;
}

namespace {

// Checks run in order: name, then a positive size, then properties only on a button, then each
// stored property. So a nameless control reports its name even if its size is zero too.
std::string CheckControl(const ControlLayout& control) {
  if (control.name.empty()) return "a control has no name";
  if (control.place.width <= 0 || control.place.height <= 0) {
    return "control " + control.Key() + " has no size";
  }
  if (control.kind != ControlKind::kKovaButton && !control.properties.empty()) {
    return "control " + control.Key() + " stores button properties but is no button";
  }
  // The button reads only the keys it knows and drops a value of the wrong
  // kind for its default: either would be a silent loss.
  const styled_button::PropertyBag bag = BagOf(control);
  for (const auto& [key, value] : bag.Entries()) {
    const styled_button::PersistedProperty* property = styled_button::FindPersistedProperty(key);
    if (property == nullptr) return "control " + control.Key() + " stores the unknown property \"" + key + "\"";
    if (!styled_button::StoredFits(*property, value)) {
      return "control " + control.Key() + " stores a value of the wrong kind for \"" + key + "\"";
    }
  }
  return {};
}

// An empty focus is allowed and means no first focus. Keys are already unique when this runs, so
// the first control whose key matches is the only one.
std::string CheckFocus(const WindowLayout& layout) {
  if (layout.focus.empty()) return {};
  for (const ControlLayout& control : layout.controls) {
    if (control.Key() != layout.focus) continue;
    if (CanTakeFocus(control)) return {};
    return "the first focus names " + layout.focus + ", which cannot take the focus";
  }
  return "the first focus names " + layout.focus + ", which is not on the window";
}

}  // namespace

// Each control is checked before its key is added to the set. A second control with the same key
// is reported by that key.
std::string CheckLayout(const WindowLayout& layout) {
  if (layout.name.empty()) return "the window has no name";
  if (layout.client_width <= 0 || layout.client_height <= 0) {
    return "window " + layout.name + " has no client size";
  }
  std::set<std::string> keys;
  for (const ControlLayout& control : layout.controls) {
    if (std::string error = CheckControl(control); !error.empty()) return error;
    if (!keys.insert(control.Key()).second) return "control " + control.Key() + " appears twice";
  }
  return CheckFocus(layout);
}

namespace {

// The trailing return covers a value outside the listed enumerators, which the switch does not
// handle.
const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kTextBox: return "text box";
    case ControlKind::kListBox: return "list box";
    case ControlKind::kCheckBox: return "check box";
    case ControlKind::kLabel: return "label";
    case ControlKind::kKovaButton: return "button";
  }
  return "control";
}

}  // namespace

// A control counts only if both key and kind match, so a control with the wanted key but another
// kind is reported as missing.
std::string CheckControls(const WindowLayout& layout, std::span<const RequiredControl> required) {
  for (const RequiredControl& wanted : required) {
    const bool found = std::any_of(layout.controls.begin(), layout.controls.end(), [&](const ControlLayout& control) {
      return control.Key() == wanted.key && control.kind == wanted.kind;
    });
    if (!found) return layout.name + ": the layout has no " + KindName(wanted.kind) + " " + std::string(wanted.key);
  }
  return {};
}

// A layout that asks for its owner but has none is centred on the screen instead. With area left
// 0, width 1920 and a window 800 wide, x is 0 + 1120/2 = 560. A window wider than the area gets a
// corner left of the area.
std::optional<ScreenPoint> StartUpCorner(StartUpPosition position, int width, int height,
                                         const std::optional<ScreenRect>& owner, const ScreenRect& screen) {
  if (position == StartUpPosition::kManual) return std::nullopt;
  const ScreenRect area = position == StartUpPosition::kCenterOwner && owner ? *owner : screen;
  return ScreenPoint{area.left + (area.width - width) / 2, area.top + (area.height - height) / 2};
}

}  // namespace forms
