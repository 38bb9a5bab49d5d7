#include "platform/posix_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace platform {

FileOutcome Failed(FileStep step, int error_number) {
  return {step, {error_number, std::generic_category().message(error_number)}};
}

bool WriteAll(int fd, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t written = pwrite(fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

Temporary CreateTemporary(int dir, const std::string& folder, const TemporaryNameSource& names, mode_t mode) {
  constexpr int kAttempts = 16;
  Temporary temporary;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string candidate = folder + "/" + names();
    const int fd = openat(dir, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      temporary.fd = fd;
      temporary.path = candidate;
      return temporary;
    }
    if (errno != EEXIST) break;
  }
  temporary.outcome = Failed(FileStep::kCreateTemporary, errno);
  return temporary;
}

void SyncFolder(int dir, const std::string& folder) {
  const Descriptor fd(openat(dir, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) fsync(fd.get());
}

}  // namespace platform
