/*
 * Implements the bag as a vector of key/value pairs, kept in the order keys were first written,
 * with case-insensitive keys. Find, Write and Remove each scan the entries one by one using
 * KeysEqual. The typed readers all go through ReadAs, which gives back the caller's fallback on a
 * missing key or a mismatched type. Write replaces a value in place, so a key keeps its first
 * position and its first spelling.
 */
#include "styled_button/persistence/property_bag.h"

#include <algorithm>
#include <cctype>

namespace styled_button {

bool KeysEqual(std::string_view a, std::string_view b) {
  // The bytes are cast to unsigned char before std::tolower, which avoids passing it a negative
  // value. Keys of different lengths never match, while "Caption" and "CAPTION" do.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

const BagValue* PropertyBag::Find(std::string_view key) const {
  const auto it = std::ranges::find_if(entries_, [&](const Entry& e) { return KeysEqual(e.first, key); });
  return it == entries_.end() ? nullptr : &it->second;
}

template <typename T>
T PropertyBag::ReadAs(std::string_view key, const T& fallback) const {
  const BagValue* value = Find(key);
  if (value == nullptr) return fallback;
  // get_if matches only the exact alternative, with no conversion: an int32 stored under a key
  // read through ReadBool yields the fallback.
  const T* typed = std::get_if<T>(value);
  return typed == nullptr ? fallback : *typed;
}

bool PropertyBag::ReadBool(std::string_view key, bool fallback) const { return ReadAs(key, fallback); }
std::int32_t PropertyBag::ReadInt(std::string_view key, std::int32_t fallback) const { return ReadAs(key, fallback); }
std::string PropertyBag::ReadString(std::string_view key, const std::string& fallback) const {
  return ReadAs(key, fallback);
}
FontSpec PropertyBag::ReadFont(std::string_view key, const FontSpec& fallback) const { return ReadAs(key, fallback); }
Picture PropertyBag::ReadPicture(std::string_view key, const Picture& fallback) const { return ReadAs(key, fallback); }

void PropertyBag::Write(std::string_view key, BagValue value) {
  const auto it = std::ranges::find_if(entries_, [&](const Entry& e) { return KeysEqual(e.first, key); });
  if (it != entries_.end()) {
    // Only the value changes here: writing "caption" over "Caption" leaves "Caption" as the stored
    // key and keeps its place in the order.
    it->second = std::move(value);
    return;
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

bool PropertyBag::Remove(std::string_view key) {
  const auto it = std::ranges::find_if(entries_, [&](const Entry& e) { return KeysEqual(e.first, key); });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

}  // namespace styled_button
