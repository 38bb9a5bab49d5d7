#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace site_filter {

// Bootstring with the host-name parameters (RFC 3492): the ASCII text after
// the "xn--" of a label, and back. No value when a code point is out of range
// or a count overflows, or when the text is not a valid encoding.
std::optional<std::string> PunycodeEncode(std::u32string_view label);
std::optional<std::u32string> PunycodeDecode(std::string_view text);

}  // namespace site_filter
