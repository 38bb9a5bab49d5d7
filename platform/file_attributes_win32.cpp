#include <windows.h>

#include "platform/file_attributes.h"
#include "platform/wide_paths.h"

namespace platform {
namespace {

// Bits Windows lets a caller set beside the settable ones; a write keeps them.
constexpr DWORD kKeptByWindows = FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE | FILE_ATTRIBUTE_TEMPORARY;

struct Found {
  std::wstring path;
  DWORD attributes = 0;
};

// Checks what the path names before touching it; a reparse point in a file's
// place (a link) is refused, never followed.
Result<Found> Find(const std::string& path, bool folder) {
  auto wide = WidePath(path);
  if (!wide.ok()) return wide.error();
  const DWORD attributes = GetFileAttributesW(wide.value().c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastSystemError();
  const bool is_folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (folder && !is_folder) return ErrorFromNumber(ERROR_DIRECTORY);
  if (!folder && is_folder) return ErrorFromNumber(ERROR_ACCESS_DENIED);
  if (!folder && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return SystemError{ERROR_CANT_ACCESS_FILE, "a link, which is never followed"};
  }
  return Found{std::move(wide.value()), attributes};
}

Result<std::uint32_t> ReadAttributes(const std::string& path, bool folder) {
  const auto found = Find(path, folder);
  if (!found.ok()) return found.error();
  return static_cast<std::uint32_t>(found.value().attributes);
}

MaybeError WriteAttributes(const std::string& path, std::uint32_t wanted, bool folder) {
  const auto found = Find(path, folder);
  if (!found.ok()) return found.error();
  DWORD value = (found.value().attributes & kKeptByWindows) | (wanted & kSettableAttributes);
  if (value == 0) value = FILE_ATTRIBUTE_NORMAL;
  if (!SetFileAttributesW(found.value().path.c_str(), value)) return LastSystemError();
  return std::nullopt;
}

}  // namespace

Result<std::uint32_t> ReadFileAttributes(const std::string& path) { return ReadAttributes(path, false); }
MaybeError WriteFileAttributes(const std::string& path, std::uint32_t attributes) {
  return WriteAttributes(path, attributes, false);
}
Result<std::uint32_t> ReadFolderAttributes(const std::string& path) { return ReadAttributes(path, true); }
MaybeError WriteFolderAttributes(const std::string& path, std::uint32_t attributes) {
  return WriteAttributes(path, attributes, true);
}

}  // namespace platform
