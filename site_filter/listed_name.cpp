#include "site_filter/listed_name.h"

#include <optional>
#include <string_view>

#include "platform/utf8_text.h"
#include "site_filter/item_rules.h"
#include "site_filter/punycode.h"

namespace site_filter {
namespace {

constexpr std::string_view kAcePrefix = "xn--";

bool Separates(char c) { return c == '.' || c == ' '; }

std::optional<std::string> UnicodeLabel(std::string_view label) {
  if (!label.starts_with(kAcePrefix)) return std::string(label);
  const auto decoded = PunycodeDecode(label.substr(kAcePrefix.size()));
  if (!decoded) return std::nullopt;
  return platform::Utf8FromCodePoints(*decoded);
}

// Every label decoded, the dots and spaces between them kept.
std::optional<std::string> DecodedLabels(std::string_view entry) {
  std::string shown;
  std::size_t start = 0;
  while (start <= entry.size()) {
    std::size_t stop = start;
    while (stop < entry.size() && !Separates(entry[stop])) ++stop;
    const auto label = UnicodeLabel(entry.substr(start, stop - start));
    if (!label) return std::nullopt;
    shown += *label;
    if (stop < entry.size()) shown += entry[stop];
    start = stop + 1;
  }
  return shown;
}

}  // namespace

std::string ListedName(const std::string& entry) {
  if (entry.find(kAcePrefix) == std::string::npos) return entry;
  const auto shown = DecodedLabels(entry);
  if (!shown) return entry;
  // A label that decodes to what the rules would write otherwise (another
  // case, a mapped character) would stand for another entry.
  const ItemCheck check = ValidateItem(*shown);
  if (!check.ok() || check.hosts_text != entry) return entry;
  return *shown;
}

}  // namespace site_filter
