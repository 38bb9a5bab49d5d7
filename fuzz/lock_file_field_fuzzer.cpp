// The first field of a lock file, read as the unlock dialog reads it, then decoded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "folder_lock/lock_file_reader.h"
#include "folder_lock/password_codec.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

// Taken from the input's own bytes, the field is never longer than the input and is found
// somewhere in it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string field = folder_lock::ReadFirstField(bytes);
  Check(field.size() <= size);
  Check(bytes.find(field) != std::string_view::npos);
  const auto start = bytes.find_first_not_of(' ');
  const bool quoted = start != std::string_view::npos && bytes[start] == '"';
  // A field opened by a quote after leading spaces keeps no quote inside, and only such a field
  // may hold a comma, CR or LF.
  Check(field.find('"') == std::string::npos || !quoted);
  Check(field.find_first_of(",\r\n") == std::string::npos || quoted);
  // The result is dropped: every field that is read must simply decode without fault.
  folder_lock::DecodePassword(folder_lock::kPasswordKey, field);
  return 0;
}
