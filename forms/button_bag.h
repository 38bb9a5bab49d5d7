// A button's stored properties as the control reads them: its property bag.
#pragma once

#include "forms/layout.h"
#include "styled_button/persistence/property_bag.h"

namespace forms {

styled_button::PropertyBag BagOf(const ControlLayout& control);

}  // namespace forms
