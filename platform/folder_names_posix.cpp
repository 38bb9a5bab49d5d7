/*
 * Lists the names in a folder on Linux. A path is walked with std::filesystem, whose iterator
 * skips "." and "..". A held folder is read through a fresh descriptor, with readdir.
 */
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/folder_names.h"
#include "platform/held_folder.h"

namespace platform {

Result<std::vector<std::string>> NamesInFolder(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<std::string> names;
  for (fs::directory_iterator entry(fs::path(path), error), end; !error && entry != end; entry.increment(error)) {
    // On POSIX, string() gives the name's bytes unchanged.
    names.push_back(entry->path().filename().string());
  }
  if (error) return ErrorFromNumber(error.value());
  return names;
}

// Read through a descriptor of its own, so that the held one's place in the
// listing is never shared.
Result<std::vector<std::string>> NamesInFolder(const HeldFolder& folder) {
  // Opening "." relative to the held descriptor gives a new open of the same folder, with its own
  // read position.
  const int fd = openat(static_cast<int>(folder.native()), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastSystemError();
  // On success fdopendir takes the descriptor, and closedir closes it; on failure it is closed
  // here.
  DIR* listing = fdopendir(fd);
  if (!listing) {
    const SystemError error = LastSystemError();
    ::close(fd);
    return error;
  }
  std::vector<std::string> names;
  // readdir returns null both at the end and on an error, so errno is cleared before each call to
  // tell the two apart.
  errno = 0;
  while (const dirent* entry = readdir(listing)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
      names.emplace_back(entry->d_name);
    errno = 0;
  }
  const int read_error = errno;
  closedir(listing);
  if (read_error != 0) return ErrorFromNumber(read_error);
  return names;
}

}  // namespace platform
