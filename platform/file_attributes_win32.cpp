/*
 * Uses the file system's own attribute bits on Windows, whose values for read-only, hidden, system
 * and archive are the DOS ones. The path functions check what the path names with
 * GetFileAttributesW before any write. A file in a held folder is reached by its path under the
 * folder, and the folder's handle keeps that path valid. A write there first opens the file itself
 * to count its names.
 */
#include <windows.h>

#include "platform/file_attributes.h"
#include "platform/held_folder.h"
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
  // A file where a folder is wanted gives ERROR_DIRECTORY, a folder where a file is wanted
  // ERROR_ACCESS_DENIED; only a file's place is checked for a reparse point.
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
  // The whole set is returned, not only the settable bits: a folder's includes
  // FILE_ATTRIBUTE_DIRECTORY.
  return static_cast<std::uint32_t>(found.value().attributes);
}

MaybeError WriteAttributes(const std::string& path, std::uint32_t wanted, bool folder) {
  const auto found = Find(path, folder);
  if (!found.ok()) return found.error();
  // Found 0x2021 (not indexed, archive, read-only) with wanted 0x2 gives 0x2000 | 0x2 = 0x2002.
  DWORD value = (found.value().attributes & kKeptByWindows) | (wanted & kSettableAttributes);
  // An empty set is written as FILE_ATTRIBUTE_NORMAL, the flag that stands alone for no other
  // bits.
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

namespace {

// Nothing when no other name links to the file, whose attributes they share.
MaybeError CheckOnlyName(const std::string& path) {
  const auto wide = WidePath(path);
  if (!wide.ok()) return wide.error();
  // FILE_FLAG_OPEN_REPARSE_POINT counts the names of a link itself, not its target. Sharing
  // everything keeps this brief open from conflicting with other handles.
  const HANDLE file =
      CreateFileW(wide.value().c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastSystemError();
  BY_HANDLE_FILE_INFORMATION info{};
  const bool read = GetFileInformationByHandle(file, &info) != 0;
  // Taken before CloseHandle, which may change the thread's last error.
  const SystemError error = LastSystemError();
  CloseHandle(file);
  if (!read) return error;
  if (info.nNumberOfLinks > 1) return SharedAttributes(info.nNumberOfLinks);
  return std::nullopt;
}

}  // namespace

// The held folder's handle does not share its deletion, so the path keeps
// naming it while it is held.
Result<std::uint32_t> ReadFileAttributes(const HeldFolder& folder, std::string_view name) {
  // The name is checked before it is joined to the path, so it cannot reach outside the folder.
  if (auto error = CheckNameInFolder(name)) return *error;
  return ReadFileAttributes(PathInHeldFolder(folder, name));
}
MaybeError WriteFileAttributes(const HeldFolder& folder, std::string_view name, std::uint32_t attributes) {
  if (auto error = CheckNameInFolder(name)) return error;
  const std::string path = PathInHeldFolder(folder, name);
  if (auto error = CheckOnlyName(path)) return error;
  return WriteFileAttributes(path, attributes);
}
Result<std::uint32_t> ReadFolderAttributes(const HeldFolder& folder) { return ReadFolderAttributes(folder.path()); }
MaybeError WriteFolderAttributes(const HeldFolder& folder, std::uint32_t attributes) {
  return WriteFolderAttributes(folder.path(), attributes);
}

}  // namespace platform
