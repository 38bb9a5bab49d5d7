/*
 * Turns a control's stored layout properties into the styled button's property bag, written in
 * stored order, with 64-bit whole numbers narrowed to 32 bits.
 */
#include "forms/button_bag.h"

#include <type_traits>

namespace forms {
namespace {

styled_button::BagValue ToBagValue(const StoredValue& value) {
  // Bools, texts and fonts pass through; only whole numbers change type.
  return std::visit(
      [](const auto& stored) -> styled_button::BagValue {
        using T = std::decay_t<decltype(stored)>;
        // Colors above 0x7FFFFFFF (system color references) keep their bits.
        if constexpr (std::is_same_v<T, std::int64_t>)
          return static_cast<std::int32_t>(stored);
        else
          return stored;
      },
      value);
}

}  // namespace

styled_button::PropertyBag BagOf(const ControlLayout& control) {
  styled_button::PropertyBag bag;
  for (const auto& [key, value] : control.properties) bag.Write(key, ToBagValue(value));
  return bag;
}

}  // namespace forms
