// Base64 (standard alphabet, with padding) for pictures kept in text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace styled_button {

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);
// Nothing when the text is not well-formed base64.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace styled_button
