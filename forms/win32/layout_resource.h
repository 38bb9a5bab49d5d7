// The stored layouts are compiled into each program as RCDATA resources
// named after their windows.
#pragma once

#include <string_view>

#include "forms/layout_json.h"

namespace forms {

// Reads and parses the layout stored under `name`; the error names the
// resource when it is missing.
LayoutResult ReadLayoutResource(std::wstring_view name);

}  // namespace forms
