/*
 * Builds a control's key, appending its array index in parentheses.
 */
#include "forms/layout.h"

namespace forms {

std::string ControlLayout::Key() const { return index >= 0 ? name + "(" + std::to_string(index) + ")" : name; }

}  // namespace forms
