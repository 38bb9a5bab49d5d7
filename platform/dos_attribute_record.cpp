#include "platform/dos_attribute_record.h"

#include <charconv>

namespace platform {
namespace {

// The structures of Samba's record, from its published interface description
// (librpc/idl/xattr.idl, xattr_DosInfo1 to xattr_DosInfo5). Every field is
// aligned to 4 bytes at most, and the structure starts 4-aligned, so offsets
// within it never depend on the text before it.
struct RecordLayout {
  std::uint16_t version;
  std::size_t fixed_size;        // bytes up to any variable part
  std::size_t attribute_offset;  // of the 32-bit attribute word
  bool has_valid_flags;          // a first word whose bit 0 says the attribute word holds a value
  bool ends_with_name;           // a NUL-ended name follows the fixed part
  bool text_repeats_attributes;  // the text before the record is "0x" and the word's digits
};

constexpr RecordLayout kLayouts[] = {
    // attrib, ea_size, size, alloc_size, create_time, change_time
    {1, 40, 0, false, false, true},
    // flags, attrib, ea_size, size, alloc_size, create_time, change_time, write_time, name
    {2, 52, 4, false, true, true},
    // valid_flags, attrib, ea_size, size, alloc_size, create_time, change_time
    {3, 44, 4, true, false, true},
    // valid_flags, attrib, itime, create_time
    {4, 24, 4, true, false, false},
    // valid_flags, attrib, create_time
    {5, 16, 4, true, false, false},
};

constexpr std::uint32_t kAttributesValid = 0x1;  // XATTR_DOSINFO_ATTRIB

std::size_t AlignUp(std::size_t offset, std::size_t alignment) {
  return (offset + alignment - 1) / alignment * alignment;
}

std::uint32_t Read16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t Read32(std::string_view bytes, std::size_t at) { return Read16(bytes, at) | Read16(bytes, at + 2) << 16; }

void Write16(std::string& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

void Write32(std::string& bytes, std::size_t at, std::uint32_t value) {
  Write16(bytes, at, value & 0xFFFF);
  Write16(bytes, at + 2, value >> 16);
}

std::optional<std::uint32_t> ParseText(std::string_view text) {
  if (text.size() < 3 || text.substr(0, 2) != "0x") return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Where each part of a stored value lies.
struct Parsed {
  std::string_view text;                 // before the NUL
  const RecordLayout* layout = nullptr;  // none for the text form
  std::size_t version_at = 0;            // of the version, then the version again
  std::size_t structure_at = 0;          // of the version's structure
  std::uint32_t attributes = 0;
};

const RecordLayout* FindLayout(std::uint32_t version) {
  for (const auto& layout : kLayouts) {
    if (layout.version == version) return &layout;
  }
  return nullptr;
}

std::optional<Parsed> Parse(std::string_view stored) {
  Parsed parsed;
  const std::size_t nul = stored.find('\0');
  parsed.text = stored.substr(0, nul);
  if (nul == std::string_view::npos || nul + 1 == stored.size()) {
    const auto attributes = ParseText(parsed.text);
    if (!attributes) return std::nullopt;
    parsed.attributes = *attributes;
    return parsed;
  }
  parsed.version_at = AlignUp(nul + 1, 2);
  if (parsed.version_at + 4 > stored.size()) return std::nullopt;
  const std::uint32_t version = Read16(stored, parsed.version_at);
  if (Read16(stored, parsed.version_at + 2) != version) return std::nullopt;
  parsed.layout = FindLayout(version);
  if (!parsed.layout) return std::nullopt;
  parsed.structure_at = AlignUp(parsed.version_at + 4, 4);
  const std::size_t fixed_end = parsed.structure_at + parsed.layout->fixed_size;
  if (fixed_end > stored.size()) return std::nullopt;
  if (parsed.layout->ends_with_name && stored.find('\0', fixed_end) == std::string_view::npos) return std::nullopt;
  const bool valid = !parsed.layout->has_valid_flags || (Read32(stored, parsed.structure_at) & kAttributesValid) != 0;
  parsed.attributes = valid ? Read32(stored, parsed.structure_at + parsed.layout->attribute_offset) : 0;
  return parsed;
}

// The text part of the new value, as Samba writes it: the attributes, except
// in the versions whose text stays as it is (empty).
std::string NewText(const Parsed& parsed, std::uint32_t attributes) {
  if (!parsed.layout || parsed.layout->text_repeats_attributes) return FormatDosAttributes(attributes);
  return std::string(parsed.text);
}

}  // namespace

std::optional<std::uint32_t> ParseDosAttributes(std::string_view stored) {
  const auto parsed = Parse(stored);
  if (!parsed) return std::nullopt;
  return parsed->attributes;
}

std::optional<std::string> ReplaceDosAttributes(std::string_view stored, std::uint32_t attributes) {
  if (stored.empty()) return FormatDosAttributes(attributes);
  const auto parsed = Parse(stored);
  if (!parsed) return std::nullopt;
  const std::string text = NewText(*parsed, attributes);
  if (!parsed->layout) return text + std::string(stored.substr(parsed->text.size()));  // the NUL, if any

  // The binary part moves only when the text changes its length; its padding
  // is then written as Samba writes it, with zeros.
  std::string result;
  std::size_t structure_at = parsed->structure_at;
  if (text.size() == parsed->text.size()) {
    result = std::string(stored);
    result.replace(0, text.size(), text);
  } else {
    result = text;
    result += '\0';
    result.resize(AlignUp(result.size(), 2), '\0');
    result.append(stored.substr(parsed->version_at, 4));
    result.resize(AlignUp(result.size(), 4), '\0');
    structure_at = result.size();
    result.append(stored.substr(parsed->structure_at));
  }
  Write32(result, structure_at + parsed->layout->attribute_offset, attributes);
  if (parsed->layout->has_valid_flags) {
    Write32(result, structure_at, Read32(result, structure_at) | kAttributesValid);
  }
  return result;
}

std::string FormatDosAttributes(std::uint32_t attributes) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, attributes, 16).ptr;
  return "0x" + std::string(digits, end);
}

}  // namespace platform
