// A text form of property bags, fonts and pictures, free of any toolkit, for
// stored layouts. Each property's value is one line of text:
//
//   Boolean   True | False          (reads also true/false in any case, 1, 0, -1)
//   integer   decimal, e.g. 8       (reads also 0x hex)
//   color    0x + 8 hex digits, e.g. 0x8000000F or 0x00E0E0E0 (reads also decimal)
//   text      as it is (UTF-8)
//   font      "Tahoma; 8.25pt; weight 700; charset 0; italic; underline; strikeout"
//             face and size first; weight 400 and charset 0 are left out; a font
//             given by cell height reads "...; cell 13"
//   picture   "none", or "<kind> <w>x<h> <base64>", kind "bitmap", "bitmap-alpha"
//             or "icon"; the base64 holds w*h pixels of 4 bytes, each the
//             little-endian 0xAARRGGBB word, top row first
//
// A whole bag is one "Key=value" line per property in the bag's order; in a
// text value the characters \ CR LF TAB are written \\ \r \n \t. A layout in
// JSON keeps a bag as an object whose members are the keys, each a JSON string
// holding FormatBagValue's text; ParseBagValue reads it back.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "styled_button/persistence/property_bag.h"

namespace styled_button {

// A parsed value, or a message that says what is wrong and where.
template <typename T>
class ParseResult {
 public:
  ParseResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  static ParseResult Failure(std::string message) { return ParseResult(std::move(message), 0); }

  bool ok() const { return state_.index() == 0; }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const std::string& error() const { return std::get<1>(state_); }

 private:
  ParseResult(std::string message, int) : state_(std::in_place_index<1>, std::move(message)) {}
  std::variant<T, std::string> state_;
};

// Pictures larger than this on either side are refused when read.
inline constexpr int kMaxPictureSide = 1024;

std::string FormatFont(const FontSpec& font);
ParseResult<FontSpec> ParseFont(std::string_view text);

std::string FormatPicture(const Picture& picture);
ParseResult<Picture> ParsePicture(std::string_view text);

// One property's value as text; its kind comes from the stored-key table
// (a key not in it is written by the value's own type).
std::string FormatBagValue(std::string_view key, const BagValue& value);
// Reads one property's text for a key of the stored-key table (any case).
ParseResult<BagValue> ParseBagValue(std::string_view key, std::string_view text);

std::string FormatBagText(const PropertyBag& bag);
ParseResult<PropertyBag> ParseBagText(std::string_view text);

}  // namespace styled_button
