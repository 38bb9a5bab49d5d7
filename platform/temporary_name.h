// Inside the platform layer: how both systems' file writers name their
// temporary files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/whole_files.h"

namespace platform {

// ".<file name>.<tag>-<the bytes in hex>", the file name taken from `path`.
std::string TemporaryName(std::string_view path, std::string_view tag, const unsigned char* bytes, std::size_t count);

// Whether `name` (no folder) is one that TemporaryName gives for `path` and
// `tag` with eight random bytes: how an ended write's file is known as ours.
bool IsTemporaryName(std::string_view name, std::string_view path, std::string_view tag);

// ".<file name>.<tag>.undo", the in-place rewrite's undo record beside it.
std::string UndoRecordName(std::string_view path, std::string_view tag);

// Reads the file again: empty when it still holds `expected`, otherwise a
// kCompareAgain outcome.
FileOutcome StillHolds(const std::string& path, const WholeFile& expected, const FileRules& rules);

}  // namespace platform
