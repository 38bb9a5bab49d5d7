// Reads a stored layout from its JSON text. Every key is checked: a misspelt
// key is an error rather than a property silently left at its default. Plain
// C++ with no window system: each host reads the text from wherever it keeps
// its layouts and hands it here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/layout.h"

namespace forms {

struct LayoutResult {
  std::optional<WindowLayout> layout;
  std::string error;  // set when there is no layout
};

LayoutResult ParseLayout(std::string_view json);

}  // namespace forms
