// Stored lock files are outside data: any bytes may come back to the decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "folder_lock/password_codec.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto decoded = folder_lock::DecodePassword(folder_lock::kPasswordKey, bytes);
  if (decoded) {
    Check(decoded->size() == size / 2);
    // With the key in use every decoded password encodes back to the carriers it came from.
    const auto encoded = folder_lock::EncodePassword(folder_lock::kPasswordKey, *decoded);
    if (encoded) {
      Check(encoded->size() == 2 * decoded->size());
      for (std::size_t i = 1; i < encoded->size(); i += 2) Check((*encoded)[i] == bytes[i]);
      Check(folder_lock::DecodePassword(folder_lock::kPasswordKey, *encoded) == decoded);
    }
  }
  // Another key, taken from the first bytes, drives the shift loop too.
  if (size > 0) {
    const std::size_t key_size = data[0] % 32 < size - 1 ? data[0] % 32 : size - 1;
    const std::string_view key = bytes.substr(1, key_size);
    const std::string_view rest = bytes.substr(1 + key_size);
    const double shift = folder_lock::ShiftFromKey(key);
    Check(shift >= 0.0 && shift <= 100.0);
    const auto encoded = folder_lock::EncodePassword(key, rest);
    if (encoded) Check(encoded->size() == 2 * rest.size());
    folder_lock::DecodePassword(key, rest);
  }
  return 0;
}
