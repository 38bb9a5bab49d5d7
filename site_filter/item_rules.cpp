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

// `what` names the text checked: the name, or what one of its characters
// stands for.
std::optional<ItemCheck> CheckCharacters(std::string_view item, std::string_view what = "The name holds ") {
  for (std::size_t i = 0; i < item.size(); ++i) {
    const auto c = static_cast<unsigned char>(item[i]);
    const RefusedCharacter& refused = kRefused[c];
    if (refused.error == ItemError::kNone) continue;
    if (refused.error == ItemError::kControlCharacter) {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", c);
      return Refuse(refused.error, std::string(what) + "the control character " + std::string(code) + " at position " +
                                       std::to_string(i + 1) + "; it would break the hosts file.");
    }
    return Refuse(refused.error, std::string(what) + refused.reason + ".");
  }
  return std::nullopt;
}

// Look-alikes of a refused character that no compatibility form maps to it.
struct LookAlike {
  std::string_view utf8;
  std::string_view name;
  char stands_for;
};
constexpr std::array<LookAlike, 4> kLookAlikes = {{
    {"\u2044", "U+2044 FRACTION SLASH", '/'},
    {"\u2215", "U+2215 DIVISION SLASH", '/'},
    {"\u29F8", "U+29F8 BIG SOLIDUS", '/'},
    {"\u2236", "U+2236 RATIO", ':'},
}};

// A name that looks like one holding a refused character is refused as that
// character: in its compatibility form a full-width or small "/", ":" or "#"
// is that character, and the slashes and colon above stand beside them.
std::optional<ItemCheck> CheckLookAlikes(std::string_view item) {
  const std::optional<std::string> compatible = CompatibilityForm(item);
  if (!compatible) return std::nullopt;
  if (auto refused = CheckCharacters(*compatible, "The name holds a character that stands for ")) return refused;
  for (const LookAlike& look_alike : kLookAlikes) {
    if (compatible->find(look_alike.utf8) == std::string::npos) continue;
    const RefusedCharacter& refused = kRefused[static_cast<unsigned char>(look_alike.stands_for)];
    return Refuse(refused.error,
                  "The name holds " + std::string(look_alike.name) + ", which stands for " + refused.reason + ".");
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

// A name is measured in characters as typed; its ASCII form's characters
// are its bytes.
std::size_t CharactersIn(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<ItemCheck> CheckLength(std::size_t length, std::string_view what) {
  if (length <= kMaxItemLength) return std::nullopt;
  return Refuse(ItemError::kTooLong, std::string(what) + " is " + std::to_string(length) +
                                         " characters long; a host name holds at most " +
                                         std::to_string(kMaxItemLength) + ".");
}

// The whole text's length and its labels', in characters of `what`.
std::optional<ItemCheck> CheckLengths(std::string_view text, std::string_view what) {
  if (auto refused = CheckLength(CharactersIn(text), what)) return refused;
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
  ItemCheck check;
  // ASCII is written exactly as typed.
  if ((kinds & kWideByte) == 0) {
    if (auto refused = CheckLengths(item, "The name")) return *refused;
    check.hosts_text.assign(item);
    return check;
  }
  if (auto refused = CheckLength(CharactersIn(item), "The name")) return *refused;
  if (std::string missing = ConverterMissing(); !missing.empty()) {
    return Refuse(ItemError::kNoConverter, "International names cannot be converted on this system: " + missing + ".");
  }
  if (auto refused = CheckLookAlikes(item)) return *refused;
  auto converted = HostsFormOfItem(item);
  if (auto* refused = std::get_if<ItemCheck>(&converted)) return std::move(*refused);
  std::string& hosts_text = std::get<std::string>(converted);
  if (auto refused = CheckLengths(hosts_text, "Its ASCII form \"" + hosts_text + "\"")) return *refused;
  check.hosts_text = std::move(hosts_text);
  return check;
}

bool WrittenAsTyped(std::string_view item) {
  return KindsIn(item) == kPlainByte && item.size() <= kMaxItemLength && LongestLabel(item) <= kMaxLabelLength;
}

}  // namespace site_filter
