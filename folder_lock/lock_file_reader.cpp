/*
 * Reads the encoded password kept in a folder's lock file: the file's bytes come through
 * FileSystem, and only their first field, as ReadFirstField cuts it, counts as the password.
 */
#include "folder_lock/lock_file_reader.h"

#include <cerrno>

#include "folder_lock/lock_files.h"

namespace folder_lock {

std::string ReadFirstField(std::string_view bytes) {
  const auto start = bytes.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  bytes.remove_prefix(start);
  // A quoted field may hold commas; for example, two spaces then "a,b",x gives a,b.
  if (bytes.front() == '"') {
    bytes.remove_prefix(1);
    return std::string(bytes.substr(0, bytes.find('"')));
  }
  return std::string(bytes.substr(0, bytes.find_first_of(",\r\n")));
}

platform::Result<std::string> ReadStoredPassword(FileSystem& files, std::string_view folder) {
  auto bytes = files.ReadFile(PathInFolder(folder, kLockFileName));
  if (!bytes.ok()) return bytes.error();
  if (bytes.value().empty()) return platform::SystemError{ENODATA, "the lock file is empty"};
  std::string field = ReadFirstField(bytes.value());
  if (field.empty()) return platform::SystemError{ENODATA, "the lock file holds no password"};
  return field;
}

}  // namespace folder_lock
