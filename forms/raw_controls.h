// Stored layouts have always been read with control characters (a tab, say)
// standing raw inside their texts, where strict JSON wants them escaped. The
// reader escapes them first, so such a layout keeps reading with the same
// texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

struct EscapedJson {
  std::string text;
  std::vector<std::size_t> escapes;      // where in `text` each escape starts, ascending
  std::optional<std::size_t> stray_nul;  // offset of a NUL outside any text, which JSON never holds
};

// Replaces every byte below 0x20 inside a quoted text by its \u00XX escape.
EscapedJson EscapeRawControls(std::string_view json);

// The offset in the original text of an offset in the escaped one.
std::size_t OriginalOffset(const EscapedJson& escaped, std::size_t offset);

}  // namespace forms
