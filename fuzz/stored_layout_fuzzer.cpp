// A stored window layout is read from a JSON file that may be edited by hand
// or damaged; every layout it accepts must obey the layout rules and store
// only button properties the control reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "forms/button_bag.h"
#include "forms/layout_json.h"
#include "forms/layout_rules.h"
#include "styled_button/persistence/persisted_properties.h"
#include "styled_button/record/twips.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  const forms::LayoutResult result = forms::ParseLayout(json);
  Check(result.layout.has_value() == result.error.empty());
  if (!result.layout) return 0;
  const forms::WindowLayout& layout = *result.layout;
  Check(forms::CheckLayout(layout).empty());
  styled_button::TwipsToPixels(layout.client_width);
  styled_button::TwipsToPixels(layout.client_height);
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    const forms::ControlLayout& control = layout.controls[i];
    styled_button::TwipsToPixels(control.place.left);
    styled_button::TwipsToPixels(control.place.width);
    if (const auto target = forms::AccessKeyTarget(layout, i)) {
      Check(*target > i && *target < layout.controls.size());
      Check(forms::CanTakeFocus(layout.controls[*target]));
    }
    // The button reads every property the layout stores for it: known keys
    // only, each with a value of a kind the key can take.
    const styled_button::PropertyBag bag = forms::BagOf(control);
    for (const auto& [key, value] : bag.Entries()) {
      const styled_button::PersistedProperty* property = styled_button::FindPersistedProperty(key);
      Check(property != nullptr);
      Check(styled_button::StoredFits(*property, value));
    }
  }
  return 0;
}
