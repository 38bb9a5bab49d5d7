#include "platform/whole_files.h"

#include <array>

#include "platform/temporary_name.h"

namespace platform {
namespace {

std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string HexOf(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0F];
  }
  return hex;
}

}  // namespace

std::string TemporaryName(std::string_view path, std::string_view tag, const unsigned char* bytes, std::size_t count) {
  // Appended in place: a literal + a temporary string draws a false -Wrestrict from GCC 12 at -O3.
  std::string name = ".";
  name.append(BaseName(path)).append(".").append(tag).append("-").append(HexOf(bytes, count));
  return name;
}

std::string_view StepName(FileStep step) {
  static constexpr std::array<std::string_view, 9> kNames = {
      "no step",
      "reading the file",
      "checking the rights to write it",
      "creating a temporary file beside it",
      "writing the temporary file",
      "saving the temporary file to disk",
      "giving the new file the old owner and mode",
      "putting the new file in place",
      "rewriting the file in place",
  };
  return kNames[static_cast<std::size_t>(step)];
}

}  // namespace platform
