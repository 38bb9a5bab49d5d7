// Inside the platform layer: how both systems' file writers name their
// temporary files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// ".<file name>.<tag>-<the bytes in hex>", the file name taken from `path`.
std::string TemporaryName(std::string_view path, std::string_view tag, const unsigned char* bytes, std::size_t count);

}  // namespace platform
