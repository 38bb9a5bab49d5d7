// A stored user.DOSATTRIB value, as a file server or any program may leave it:
// read, then written back with another attribute word and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/dos_attribute_record.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  // The first four bytes are the new word; the rest is the stored value.
  const std::uint32_t word = data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::uint32_t>(data[3]) << 24;
  const std::string_view stored(reinterpret_cast<const char*>(data) + 4, size - 4);
  const auto attributes = platform::ParseDosAttributes(stored);
  const auto replaced = platform::ReplaceDosAttributes(stored, word);
  // Whatever can be read can be written back, and nothing else is.
  Check(replaced.has_value() == (attributes.has_value() || stored.empty()));
  if (!replaced) return 0;
  Check(platform::ParseDosAttributes(*replaced) == word);
  // Writing the word it already holds changes nothing more.
  Check(platform::ReplaceDosAttributes(*replaced, word) == replaced);
  return 0;
}
