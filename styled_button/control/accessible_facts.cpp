#include "styled_button/control/accessible_facts.h"

#include "styled_button/control/access_key.h"
#include "styled_button/control/kova_button.h"

namespace styled_button {

namespace {

AccessibleRole RoleOf(std::int32_t mode) {
  switch (mode) {
    case ModeCheck: return AccessibleRole::CheckBox;
    case ModeOption: return AccessibleRole::RadioButton;
    default: return AccessibleRole::PushButton;
  }
}

}  // namespace

std::string CaptionWithoutMarker(std::string_view caption) {
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
      continue;
    }
    if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

AccessibleFacts AccessibleFactsOf(const KovaButton& button) {
  const ButtonRecord& r = button.Record();
  AccessibleFacts facts;
  facts.role = RoleOf(r.Mode);
  facts.name = CaptionWithoutMarker(r.Caption);
  facts.description = r.ToolTip;
  facts.accessKey = AccessKeyOf(r.Caption);
  facts.focused = r.HasFocus;
  facts.pressed = r.ButtonHeld || r.SpaceHeld;
  facts.checkable = r.Mode == ModeCheck || r.Mode == ModeOption;
  facts.checked = IsChecked(r);
  facts.disabled = !r.Enabled;
  facts.defaultButton = r.DefaultButton;
  facts.hasMenu = r.MenuAttached;
  return facts;
}

// What a click does, as the access key does it: a toggle flips, an option is chosen, Click
// is raised. A disabled button does nothing.
void KovaButton::DoDefaultAction() { OnAccessKey(0); }

}  // namespace styled_button
