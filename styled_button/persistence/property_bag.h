// The property bag a window's stored layout keeps for one button: named values,
// matched without regard to case, kept in the order they were written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "styled_button/record/font_spec.h"
#include "styled_button/record/picture.h"

namespace styled_button {

// Integers, colors, 16-bit pointer codes and bytes are all kept as 32-bit integers.
using BagValue = std::variant<bool, std::int32_t, std::string, FontSpec, Picture>;

bool KeysEqual(std::string_view a, std::string_view b);

class PropertyBag {
 public:
  using Entry = std::pair<std::string, BagValue>;

  // The stored value, or `fallback` when the key is absent or holds another type.
  bool ReadBool(std::string_view key, bool fallback) const;
  std::int32_t ReadInt(std::string_view key, std::int32_t fallback) const;
  std::string ReadString(std::string_view key, const std::string& fallback) const;
  FontSpec ReadFont(std::string_view key, const FontSpec& fallback) const;
  Picture ReadPicture(std::string_view key, const Picture& fallback) const;
  const BagValue* Find(std::string_view key) const;

  // Stores the value, replacing one stored under the same key in any case.
  void Write(std::string_view key, BagValue value);
  bool Remove(std::string_view key);

  const std::vector<Entry>& Entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  friend bool operator==(const PropertyBag&, const PropertyBag&) = default;

 private:
  template <typename T>
  T ReadAs(std::string_view key, const T& fallback) const;

  std::vector<Entry> entries_;
};

}  // namespace styled_button
