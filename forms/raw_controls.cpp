#include "forms/raw_controls.h"

#include <algorithm>

namespace forms {
namespace {

// "\u00XX" stands for one byte.
constexpr std::size_t kEscapeLength = 6;

}  // namespace

// Escapes raw control bytes inside JSON strings so a strict parser accepts them, and records where
// each escape starts so parser offsets map back to the raw input.
EscapedJson EscapeRawControls(std::string_view json) {
  static constexpr char kHex[] = "0123456789abcdef";
  EscapedJson escaped;
  escaped.text.reserve(json.size());
  bool in_text = false;
  bool after_backslash = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    const auto byte = static_cast<unsigned char>(c);
    if (!in_text) {
      if (c == '"') in_text = true;
      if (c == '\0' && !escaped.stray_nul) escaped.stray_nul = i;
      escaped.text.push_back(c);
      continue;
    }
    if (byte < 0x20) {
      // Also after a backslash: the escape is then broken either way, and
      // the parser says so.
      escaped.escapes.push_back(escaped.text.size());
      escaped.text += "\\u00";
      escaped.text.push_back(kHex[byte >> 4]);
      escaped.text.push_back(kHex[byte & 0xF]);
      after_backslash = false;
      continue;
    }
    // A byte after a backslash never ends the text, so an escaped quote stays inside it.
    if (after_backslash) {
      after_backslash = false;
    } else if (c == '\\') {
      after_backslash = true;
    } else if (c == '"') {
      in_text = false;
    }
    escaped.text.push_back(c);
  }
  return escaped;
}

// Each escape before `offset` added five bytes: with escapes at 3 and 20, offset 30 maps to 30 -
// 2*5 = 20.
std::size_t OriginalOffset(const EscapedJson& escaped, std::size_t offset) {
  const auto before = static_cast<std::size_t>(
      std::lower_bound(escaped.escapes.begin(), escaped.escapes.end(), offset) - escaped.escapes.begin());
  return offset - before * (kEscapeLength - 1);
}

}  // namespace forms
