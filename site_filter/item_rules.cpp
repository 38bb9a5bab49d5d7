#include "site_filter/item_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <variant>

#include "site_filter/ascii_form.h"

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
      return Refuse(refused.error, "The name holds the control character " + std::string(code) + " at position " +
                                       std::to_string(i + 1) + "; it would break the hosts file.");
    }
    return Refuse(refused.error, std::string("The name holds ") + refused.reason + ".");
  }
  return std::nullopt;
}

std::optional<AsciiForm> AsciiFormOf(std::string_view name) {
  if (IsAscii(name)) return AsciiForm{std::string(name), true};
  return AsciiFormOfName(name);
}

// The length of the longest label: the longest run between dots and spaces.
std::size_t LongestLabel(std::string_view text) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const char c : text) {
    run = (c == '.' || c == ' ') ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

std::optional<ItemCheck> CheckLengths(std::string_view text) {
  if (text.size() > kMaxItemLength) {
    return Refuse(ItemError::kTooLong, "The name is " + std::to_string(text.size()) +
                                           " characters long; a host name holds at most " +
                                           std::to_string(kMaxItemLength) + ".");
  }
  if (LongestLabel(text) > kMaxLabelLength) {
    return Refuse(ItemError::kLabelTooLong,
                  "A part of the name between dots is longer than " + std::to_string(kMaxLabelLength) + " characters.");
  }
  return std::nullopt;
}

// Why an international name cannot stand: no ASCII form, or one the strict
// host-name rules would change. A look-alike of a refused character (a
// full-width "#") is named as that character.
ItemCheck RefuseInternationalName(std::string_view name, const std::optional<AsciiForm>& ascii) {
  const std::string why = "The name \"" + std::string(name) + "\" is not a valid international host name";
  if (!ascii) return Refuse(ItemError::kNoAsciiForm, why + ".");
  if (auto refused = CheckCharacters(ascii->text)) return *refused;
  return Refuse(ItemError::kNoAsciiForm,
                why + ": its ASCII form \"" + ascii->text + "\" holds characters no host name holds.");
}

// The item with each space-separated name in its ASCII form, or why not.
std::variant<std::string, ItemCheck> HostsFormOfItem(std::string_view item) {
  std::string hosts_text;
  std::size_t start = 0;
  while (start <= item.size()) {
    const std::size_t space = std::min(item.find(' ', start), item.size());
    const std::string_view name = item.substr(start, space - start);
    if (!name.empty()) {
      const auto ascii = AsciiFormOf(name);
      if (!ascii || !ascii->strict) return RefuseInternationalName(name, ascii);
      hosts_text += ascii->text;
    }
    if (space < item.size()) hosts_text += ' ';
    start = space + 1;
  }
  return hosts_text;
}

}  // namespace

ItemCheck ValidateItem(std::string_view item) {
  const std::uint8_t kinds = KindsIn(item);
  if (kinds & kRefusedByte) {
    if (auto refused = CheckCharacters(item)) return *refused;
  }
  if (item.size() > kMaxItemLength) return *CheckLengths(item);
  ItemCheck check;
  // ASCII is written exactly as typed.
  if ((kinds & kWideByte) == 0) {
    if (auto refused = CheckLengths(item)) return *refused;
    check.hosts_text.assign(item);
    return check;
  }
  auto converted = HostsFormOfItem(item);
  if (auto* refused = std::get_if<ItemCheck>(&converted)) return std::move(*refused);
  std::string& hosts_text = std::get<std::string>(converted);
  if (auto refused = CheckLengths(hosts_text)) return *refused;
  check.hosts_text = std::move(hosts_text);
  return check;
}

bool WrittenAsTyped(std::string_view item) {
  return KindsIn(item) == kPlainByte && item.size() <= kMaxItemLength && LongestLabel(item) <= kMaxLabelLength;
}

}  // namespace site_filter
