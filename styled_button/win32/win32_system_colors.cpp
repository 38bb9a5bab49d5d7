#include "styled_button/win32/win32_system_colors.h"

#include <windows.h>

namespace styled_button {

platform::SystemColors DesktopSystemColors() {
  platform::SystemColors table = platform::SystemColors::Fixed();
  for (int index = 0; index < platform::SystemColors::kCount; ++index) {
    // A COLORREF is the table's 0x00BBGGRR already.
    table.Set(index, static_cast<std::uint32_t>(GetSysColor(index)) & 0x00FFFFFFu);
  }
  return table;
}

}  // namespace styled_button
