#include "site_filter/item_rules.h"

#include <idn2.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace site_filter {
namespace {

struct RefusedCharacter {
  ItemError error = ItemError::kNone;
  const char* reason = nullptr;
};

// Characters that end or split a hosts line, or that no host name can hold,
// indexed by byte value.
constexpr std::array<RefusedCharacter, 256> MakeRefusedTable() {
  std::array<RefusedCharacter, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[c] = {ItemError::kControlCharacter, "a control character"};
  table[0x7F] = {ItemError::kControlCharacter, "a control character"};
  table['/'] = {ItemError::kSlash, "a \"/\": write the host name alone, not an address of a page"};
  table[':'] = {ItemError::kColon, "a \":\": write the host name alone, without scheme or port"};
  table['#'] = {ItemError::kHash, "a \"#\", which would turn the rest of the line into a comment"};
  return table;
}
constexpr std::array<RefusedCharacter, 256> kRefused = MakeRefusedTable();

// Per byte, in one small table for the common pass over a whole list: a byte
// that may stand as typed, one beyond ASCII, or one that is refused.
enum ByteKind : std::uint8_t { kPlainByte = 0, kWideByte = 1, kRefusedByte = 2 };
constexpr std::array<std::uint8_t, 256> MakeByteKinds() {
  std::array<std::uint8_t, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    kinds[c] = kRefused[c].error != ItemError::kNone ? kRefusedByte : c >= 0x80 ? kWideByte : kPlainByte;
  }
  return kinds;
}
constexpr std::array<std::uint8_t, 256> kByteKinds = MakeByteKinds();

// The union of the kinds of the text's bytes.
std::uint8_t KindsIn(std::string_view text) {
  std::uint8_t kinds = 0;
  for (const unsigned char c : text) kinds |= kByteKinds[c];
  return kinds;
}

bool IsAscii(std::string_view text) { return (KindsIn(text) & kWideByte) == 0; }

ItemCheck Refuse(ItemError error, std::string message) {
  ItemCheck check;
  check.error = error;
  check.message = std::move(message);
  return check;
}

std::optional<ItemCheck> CheckCharacters(std::string_view item) {
  for (std::size_t i = 0; i < item.size(); ++i) {
    const auto c = static_cast<unsigned char>(item[i]);
    const RefusedCharacter& refused = kRefused[c];
    if (refused.error == ItemError::kNone) continue;
    if (refused.error == ItemError::kControlCharacter) {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", c);
      return Refuse(refused.error, "The name holds the control character " + std::string(code) +
                                       " at position " + std::to_string(i + 1) +
                                       "; it would break the hosts file.");
    }
    return Refuse(refused.error, std::string("The name holds ") + refused.reason + ".");
  }
  return std::nullopt;
}

// The form resolvers look up: unchanged for ASCII, IDNA otherwise.
std::optional<std::string> AsciiFormOfName(std::string_view name) {
  if (IsAscii(name)) return std::string(name);
  const std::string input(name);
  for (const int flags : {IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL,
                          IDN2_NFC_INPUT | IDN2_TRANSITIONAL}) {
    char* output = nullptr;
    if (idn2_to_ascii_8z(input.c_str(), &output, flags) == IDN2_OK) {
      std::string converted(output);
      idn2_free(output);
      return converted;
    }
  }
  return std::nullopt;
}

}  // namespace

ItemCheck ValidateItem(std::string_view item) {
  const std::uint8_t kinds = KindsIn(item);
  if (kinds & kRefusedByte) {
    if (auto refused = CheckCharacters(item)) return *refused;
  }
  ItemCheck check;
  // ASCII is written exactly as typed.
  if ((kinds & kWideByte) == 0) {
    check.hosts_text.assign(item);
    return check;
  }
  std::size_t start = 0;
  while (start <= item.size()) {
    const std::size_t space = std::min(item.find(' ', start), item.size());
    const std::string_view name = item.substr(start, space - start);
    if (!name.empty()) {
      const auto ascii = AsciiFormOfName(name);
      if (!ascii) {
        return Refuse(ItemError::kNoAsciiForm,
                      "The name \"" + std::string(name) +
                          "\" is not a valid international host name.");
      }
      check.hosts_text += *ascii;
    }
    if (space < item.size()) check.hosts_text += ' ';
    start = space + 1;
  }
  return check;
}

bool WrittenAsTyped(std::string_view item) { return KindsIn(item) == kPlainByte; }

}  // namespace site_filter
