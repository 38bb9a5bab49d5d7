// Inside the platform layer: the small POSIX file steps the whole-file reader,
// writer and in-place rewrite share.
#pragma once

#include <cerrno>
#include <span>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/whole_files.h"

namespace platform {

FileOutcome Failed(FileStep step, int error_number);

// Closed when it goes out of scope; errno of a failed call survives the close.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) {
      const int saved = errno;
      ::close(fd_);
      errno = saved;
    }
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Hands the descriptor on, no longer closed here.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // A network file system may report a failed write only here.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Writes all of `content` from offset 0.
bool WriteAll(int fd, std::string_view content);
// Writes the pieces one after the other from offset 0, many in one call.
bool WriteAll(int fd, std::span<const std::string_view> pieces);

struct Temporary {
  int fd = -1;
  std::string path;
  FileOutcome outcome;
};

// A new file in `folder` under the first free name `names` yields; O_EXCL with
// O_NOFOLLOW, so a planted file or link at the name is never opened. Relative
// names are taken from the folder open as `dir` (AT_FDCWD: the working one).
Temporary CreateTemporary(int dir, const std::string& folder, const TemporaryNameSource& names, mode_t mode);

// So that a rename or removal in it survives a crash.
void SyncFolder(int dir, const std::string& folder);

}  // namespace platform
