#include "styled_button/persistence/bag_text_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

#include "styled_button/persistence/base64.h"
#include "styled_button/persistence/persisted_properties.h"

namespace styled_button {

namespace {

// The cast to unsigned char keeps std::isspace defined for bytes above 127, such as those inside
// UTF-8 text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Shows at most 40 characters of the text in a message, in quotes; a 50-character text shows its
// first 40 followed by ...".
std::string Quoted(std::string_view s) {
  constexpr std::size_t kShown = 40;
  // Appended in place: a literal + a temporary string draws a false -Wrestrict from GCC 12 at -O3.
  std::string out = "\"";
  out.append(s.substr(0, kShown)).append(s.size() > kShown ? "...\"" : "\"");
  return out;
}

// Empty parts are kept: "a;;b" gives three parts, "" gives one empty part, and a trailing
// separator gives a trailing empty part. The loop runs one step past the end so that the last part
// is pushed without a separator after it.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == separator) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// --- numbers ----------------------------------------------------------------------

std::optional<std::int64_t> ParseWhole(std::string_view text) {
  // Accepts decimal with an optional minus, or hex after 0x or 0X. The whole trimmed text must be
  // used, so "12px" and "+5" fail, and a value beyond 64 bits fails through from_chars' range
  // error.
  text = Trim(text);
  std::int64_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  int base = 10;
  // The prefix needs at least one character after it: "0x" alone stays in base 10, parses the 0
  // and then fails on the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    first += 2;
    base = 16;
  }
  // Empty or blank text fails here, before from_chars.
  if (first == last) return std::nullopt;
  const auto [end, error] = std::from_chars(first, last, value, base);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

// The range is checked in 64 bits before the value is narrowed, so "70000" for a 16-bit number
// fails as "a 16-bit number 70000 is out of range -32768 to 32767".
ParseResult<std::int32_t> ParseNumberIn(std::string_view text, std::int64_t low, std::int64_t high,
                                        std::string_view what) {
  const std::optional<std::int64_t> value = ParseWhole(text);
  if (!value) return ParseResult<std::int32_t>::Failure(std::string(what) + " expected, found " + Quoted(text));
  if (*value < low || *value > high) {
    return ParseResult<std::int32_t>::Failure(std::string(what) + " " + std::to_string(*value) + " is out of range " +
                                              std::to_string(low) + " to " + std::to_string(high));
  }
  // For colors the upper bound is above the int32 maximum, and the conversion keeps the low 32
  // bits. So 0x8000000F (2147483663) becomes -2147483633 with the same bits, and a decimal -1
  // reads the same as 0xFFFFFFFF.
  return static_cast<std::int32_t>(*value);
}

ParseResult<std::int32_t> ParseColor(std::string_view text) {
  // Colors keep their 32 bits: 0x8000000F names a system color.
  return ParseNumberIn(text, std::numeric_limits<std::int32_t>::min(), 0xFFFFFFFFLL, "a color");
}

ParseResult<bool> ParseBool(std::string_view text) {
  std::string lower(Trim(text));
  // Lowercased so that "TRUE" and "False" match; "-1" counts as true alongside "1", and any other
  // number fails.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true" || lower == "1" || lower == "-1") return true;
  if (lower == "false" || lower == "0") return false;
  return ParseResult<bool>::Failure("True or False expected, found " + Quoted(text));
}

std::string HexColor(std::int32_t color) {
  char buffer[16];
  // The unsigned cast prints a negative color's bits, so -2147483633 is written 0x8000000F, which
  // ParseColor reads back to the same value.
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<std::uint32_t>(color));
  return buffer;
}

std::string FormatSize(double points) {
  char buffer[32];
  // Six significant digits without trailing zeros: 8.25 gives "8.25" and 10.0 gives "10"; a size
  // with more digits is written rounded.
  std::snprintf(buffer, sizeof buffer, "%.6g", points);
  return buffer;
}

// --- fonts ------------------------------------------------------------------------

ParseResult<FontSpec> FontFailure(std::string message) {
  return ParseResult<FontSpec>::Failure("font: " + std::move(message));
}

// Applies one trimmed font item that comes after the face and size, and returns a message on
// failure or nothing on success. The flag words match only in lowercase, and a repeated attribute
// keeps its last value.
std::optional<std::string> ApplyFontAttribute(FontSpec& font, std::string_view item) {
  if (item == "italic")
    font.italic = true;
  else if (item == "underline")
    font.underline = true;
  else if (item == "strikeout")
    font.strikeThrough = true;
  else {
    // A numeric item is a name, a space, then the number: "weight 700" gives "weight" and "700".
    // "weight" alone gives an empty number, which fails as weight expected, found "".
    const std::size_t space = item.find(' ');
    const std::string_view name = item.substr(0, space);
    const std::string_view number = space == std::string_view::npos ? std::string_view() : item.substr(space + 1);
    struct Field {
      std::string_view name;
      int FontSpec::*member;
      std::int64_t high;
    };
    // Each entry names the FontSpec member it writes and its upper bound; every lower bound is 0.
    static constexpr Field kFields[] = {{"weight", &FontSpec::weight, 1000},
                                        {"charset", &FontSpec::charset, 255},
                                        {"cell", &FontSpec::cellHeightPixels, 1000}};
    const auto field = std::ranges::find(kFields, name, &Field::name);
    if (field == std::end(kFields)) return "unknown attribute " + Quoted(item);
    const ParseResult<std::int32_t> value = ParseNumberIn(number, 0, field->high, std::string(name));
    if (!value.ok()) return value.error();
    font.*(field->member) = value.value();
  }
  return std::nullopt;
}

// --- pictures -----------------------------------------------------------------------

struct PictureKindName {
  std::string_view name;
  PictureKind kind;
  bool alpha;
};
constexpr PictureKindName kPictureKinds[] = {
    {"bitmap", PictureKind::Bitmap, false},
    {"bitmap-alpha", PictureKind::Bitmap, true},
    {"icon", PictureKind::Icon, false},
};

ParseResult<Picture> PictureFailure(std::string message) {
  return ParseResult<Picture>::Failure("picture: " + std::move(message));
}

// Lays out each pixel word lowest byte first, so 0xFF102030 gives 30 20 10 FF; ParsePicture
// reassembles the word in the same order.
std::vector<std::uint8_t> PixelBytes(const Picture& picture) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(picture.pixels.size() * 4);
  for (std::uint32_t p : picture.pixels) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(p >> shift));
  }
  return bytes;
}

// Sides start at 1, so a 0x0 picture is refused; the upper bound keeps the pixel count at or below
// 1024 by 1024.
ParseResult<std::int32_t> ParseSide(std::string_view text, std::string_view what) {
  return ParseNumberIn(text, 1, kMaxPictureSide, what);
}

// --- text escapes for the line form -----------------------------------------------------

std::string EscapeLine(std::string_view text) {
  // Only backslash, LF, CR and TAB change, so a value that holds a line break still takes one
  // line, with the break written as \n.
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

// Reverses EscapeLine. A backslash at the end or before any other letter fails: "C:\dir" fails at
// \d, while "C:\temp" reads as C:, a TAB and emp.
std::optional<std::string> UnescapeLine(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

// Carries a parser's result over to the bag-value type, moving the value out or keeping the
// message unchanged.
template <typename T>
ParseResult<BagValue> AsBagValue(ParseResult<T> parsed) {
  if (!parsed.ok()) return ParseResult<BagValue>::Failure(parsed.error());
  return BagValue(std::move(parsed.value()));
}

}  // namespace

// --- fonts ------------------------------------------------------------------------------

std::string FormatFont(const FontSpec& font) {
  // Weight is written only when it differs from kFontWeightNormal, and charset and cell only when
  // they are not 0. The flags follow in a fixed order, although ParseFont accepts attributes in
  // any order.
  std::string out = font.faceName + "; " + FormatSize(font.sizePoints) + "pt";
  if (font.weight != kFontWeightNormal) out += "; weight " + std::to_string(font.weight);
  if (font.charset != 0) out += "; charset " + std::to_string(font.charset);
  if (font.cellHeightPixels != 0) out += "; cell " + std::to_string(font.cellHeightPixels);
  if (font.italic) out += "; italic";
  if (font.underline) out += "; underline";
  if (font.strikeThrough) out += "; strikeout";
  return out;
}

ParseResult<FontSpec> ParseFont(std::string_view text) {
  const std::vector<std::string_view> items = Split(text, ';');
  // A text without ';' gives a single item and fails here, so "Tahoma 8pt" is refused.
  if (items.size() < 2) return FontFailure("face and size expected, as \"Tahoma; 8.25pt\", found " + Quoted(text));
  FontSpec font;
  // Set before the attributes, so a text without a weight reads back the normal weight that
  // FormatFont left out.
  font.weight = kFontWeightNormal;
  font.faceName = std::string(Trim(items[0]));
  if (font.faceName.empty()) return FontFailure("the face name is empty");
  std::string_view size = Trim(items[1]);
  // The pt suffix is optional, but "8.25 pt" fails: once the suffix is removed, the space left
  // before it stops from_chars short of the end.
  if (size.ends_with("pt")) size.remove_suffix(2);
  const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), font.sizePoints);
  // !(size > 0) also refuses NaN, which compares false with everything; infinity fails the upper
  // bound.
  if (size.empty() || error != std::errc() || end != size.data() + size.size() || !(font.sizePoints > 0) ||
      font.sizePoints > 1638) {
    return FontFailure("a size in points from above 0 to 1638 expected, found " + Quoted(items[1]));
  }
  for (std::size_t i = 2; i < items.size(); ++i) {
    if (const auto problem = ApplyFontAttribute(font, Trim(items[i]))) return FontFailure(*problem);
  }
  return font;
}

// --- pictures ------------------------------------------------------------------------------

std::string FormatPicture(const Picture& picture) {
  // An unset picture is written as "none", which ParsePicture reads back as an empty Picture.
  if (!picture.IsSet()) return "none";
  const std::string_view kind =
      picture.kind == PictureKind::Icon ? "icon" : (picture.hasAlpha ? "bitmap-alpha" : "bitmap");
  return std::string(kind) + " " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + " " +
         EncodeBase64(PixelBytes(picture));
}

ParseResult<Picture> ParsePicture(std::string_view text) {
  text = Trim(text);
  // Empty text counts the same as "none".
  if (text.empty() || text == "none") return Picture{};
  // The text is split on single spaces, so a doubled space makes an empty part and the count check
  // fails.
  const std::vector<std::string_view> parts = Split(text, ' ');
  if (parts.size() != 3) return PictureFailure("\"<kind> <width>x<height> <base64>\" expected, found " + Quoted(text));
  const auto kind = std::ranges::find(kPictureKinds, parts[0], &PictureKindName::name);
  if (kind == std::end(kPictureKinds)) {
    return PictureFailure("kind bitmap, bitmap-alpha or icon expected, found " + Quoted(parts[0]));
  }
  // The first x splits the size: "16x16" gives 16 and 16, while "16x" leaves an empty height,
  // which fails.
  const std::size_t x = parts[1].find('x');
  if (x == std::string_view::npos)
    return PictureFailure("size as <width>x<height> expected, found " + Quoted(parts[1]));
  const ParseResult<std::int32_t> width = ParseSide(parts[1].substr(0, x), "width");
  if (!width.ok()) return PictureFailure(width.error());
  const ParseResult<std::int32_t> height = ParseSide(parts[1].substr(x + 1), "height");
  if (!height.ok()) return PictureFailure(height.error());
  // Decoded before the length check, so bad base64 is reported ahead of a wrong byte count.
  const std::optional<std::vector<std::uint8_t>> bytes = DecodeBase64(parts[2]);
  if (!bytes) return PictureFailure("the pixel data is not valid base64");
  const std::size_t count = static_cast<std::size_t>(width.value()) * static_cast<std::size_t>(height.value());
  // The byte count must match exactly: a 16x16 picture needs 1024 bytes.
  if (bytes->size() != count * 4) {
    return PictureFailure("the pixel data holds " + std::to_string(bytes->size()) + " bytes, " +
                          std::to_string(count * 4) + " expected for " + std::string(parts[1]));
  }
  Picture picture{kind->kind, width.value(), height.value(), std::vector<std::uint32_t>(count), kind->alpha};
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = bytes->data() + i * 4;
    // p[3] is widened before the shift by 24, because a byte of 128 or more shifted as int would
    // pass the sign bit; the lower three bytes fit after promotion.
    picture.pixels[i] = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  }
  return picture;
}

// --- one value ---------------------------------------------------------------------------------

std::string FormatBagValue(std::string_view key, const BagValue& value) {
  // Only a key of Color kind that holds a whole number gets the 0x form. Any other key, including
  // one not in the table, is formatted by the value's own type.
  const PersistedProperty* property = FindPersistedProperty(key);
  if (property != nullptr && property->kind == PersistKind::Color) {
    if (const auto* color = std::get_if<std::int32_t>(&value)) return HexColor(*color);
  }
  struct Formatter {
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const FontSpec& f) const { return FormatFont(f); }
    std::string operator()(const Picture& p) const { return FormatPicture(p); }
  };
  // Text comes out unescaped here; FormatBagText escapes it, while the JSON form stores this text
  // as it is.
  return std::visit(Formatter{}, value);
}

ParseResult<BagValue> ParseBagValue(std::string_view key, std::string_view text) {
  const PersistedProperty* property = FindPersistedProperty(key);
  // Unlike FormatBagValue, reading needs the key to be in the table, because the key's kind picks
  // the parser.
  if (property == nullptr) return ParseResult<BagValue>::Failure("unknown property key " + Quoted(key));
  ParseResult<BagValue> parsed = [&]() -> ParseResult<BagValue> {
    switch (property->kind) {
      case PersistKind::Bool: return AsBagValue(ParseBool(text));
      case PersistKind::Int:
        return AsBagValue(ParseNumberIn(text, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max(), "a whole number"));
      case PersistKind::Int16: return AsBagValue(ParseNumberIn(text, -32768, 32767, "a 16-bit number"));
      case PersistKind::Byte: return AsBagValue(ParseNumberIn(text, 0, 255, "a byte"));
      case PersistKind::Color: return AsBagValue(ParseColor(text));
      // Text is kept exactly, leading spaces included, and never fails.
      case PersistKind::String: return BagValue(std::string(text));
      case PersistKind::Font: return AsBagValue(ParseFont(text));
      case PersistKind::Picture: return AsBagValue(ParsePicture(text));
    }
    // Reached only for a kind outside the cases listed above.
    return ParseResult<BagValue>::Failure("unknown kind");
  }();
  // Puts the table's spelling of the key in front, not the caller's: reading "enabled" with
  // "maybe" fails as Enabled: True or False expected, found "maybe".
  if (!parsed.ok()) return ParseResult<BagValue>::Failure(std::string(property->key) + ": " + parsed.error());
  return parsed;
}

// --- whole bags ------------------------------------------------------------------------------------

std::string FormatBagText(const PropertyBag& bag) {
  std::string out;
  // Each entry becomes one line ending in LF, in the order Entries gives; keys are written as they
  // are and values are escaped.
  for (const auto& [key, value] : bag.Entries()) out += key + "=" + EscapeLine(FormatBagValue(key, value)) + "\n";
  return out;
}

ParseResult<PropertyBag> ParseBagText(std::string_view text) {
  PropertyBag bag;
  // CRLF text reads too, because the CR left at the end of each line is dropped below.
  const std::vector<std::string_view> lines = Split(text, '\n');
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Blank lines are skipped but still counted, so the line numbers in messages match the text.
    if (Trim(line).empty()) continue;
    const std::string where = "line " + std::to_string(n + 1) + ": ";
    // The first '=' ends the key, so a value may itself hold '='.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return ParseResult<PropertyBag>::Failure(where + "Key=value expected");
    const std::string_view key = Trim(line.substr(0, equals));
    // The bag starts empty, so a key found here came from an earlier line; the repeat fails
    // instead of overwriting it.
    if (bag.Find(key) != nullptr) return ParseResult<PropertyBag>::Failure(where + "key " + Quoted(key) + " repeated");
    // The value is not trimmed here. Only the number, font and picture parsers trim, so "Caption=
    // Go" keeps its leading space.
    const std::optional<std::string> value = UnescapeLine(line.substr(equals + 1));
    if (!value) return ParseResult<PropertyBag>::Failure(where + "a \\ must be followed by \\, n, r or t");
    ParseResult<BagValue> parsed = ParseBagValue(key, *value);
    if (!parsed.ok()) return ParseResult<PropertyBag>::Failure(where + parsed.error());
    bag.Write(key, std::move(parsed.value()));
  }
  return bag;
}

}  // namespace styled_button
