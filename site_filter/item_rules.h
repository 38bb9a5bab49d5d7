#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace site_filter {

// Why an item cannot stand on the deny list.
enum class ItemError {
  kNone,
  kControlCharacter,  // would break or inject lines in the hosts file
  kSlash,
  kColon,
  kHash,          // would turn the rest of the line into a comment
  kNoAsciiForm,   // an international name without a resolver form
  kNoConverter,   // an international name, where the converting library is missing
  kListFull,      // the list already holds as many items as it can
  kTooLong,       // longer than a host name can be
  kLabelTooLong,  // a part between dots longer than a label can be
};

// Resolvers take no host name longer than 253 characters, nor a label (the
// part between dots) longer than 63. An item, aliases included, is held to the
// length of one name, as typed and in its hosts form, which bounds a whole
// list at what the longest names need.
inline constexpr std::size_t kMaxItemLength = 253;
inline constexpr std::size_t kMaxLabelLength = 63;

struct ItemCheck {
  ItemError error = ItemError::kNone;
  // The text the hosts file gets for the item: the item itself when it is
  // plain ASCII, otherwise each of its names in the ASCII form resolvers match.
  std::string hosts_text;
  std::string message;  // empty when the item is accepted

  bool ok() const { return error == ItemError::kNone; }
};

// Checks one item (UTF-8) as typed. Spaces separate alias names on one line
// and are allowed, as is the empty item. An international name must convert
// under the strict host-name rules without losing a character, so a look-alike
// of a refused character (a full-width "#") cannot slip through.
ItemCheck ValidateItem(std::string_view item);

// True when the item is accepted and its hosts text is the item itself (plain
// ASCII, nothing refused): what ValidateItem would answer, without building it.
bool WrittenAsTyped(std::string_view item);

}  // namespace site_filter
