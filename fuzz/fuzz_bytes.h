// Turns the front of a fuzz input into parameters, the rest into text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // The next byte; 0 once the bytes run out.
  std::uint8_t Next() { return used_ < size_ ? data_[used_++] : 0; }

  // A property value from 0 to count, now and then one far out of range
  // (the large and negative values a damaged stored layout may hold).
  std::int32_t Property(int count) {
    const std::uint8_t b = Next();
    return b >= 250 ? static_cast<std::int32_t>(0x80000000u >> (b - 250)) - (b & 1) : b % (count + 1);
  }

  // Four bytes as one little-endian word.
  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (int shift = 0; shift < 32; shift += 8) word |= static_cast<std::uint32_t>(Next()) << shift;
    return word;
  }

  std::string_view Rest() const { return {reinterpret_cast<const char*>(data_ + used_), size_ - used_}; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t used_ = 0;
};

}  // namespace fuzz
