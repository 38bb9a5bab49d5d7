#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/held_folder.h"

namespace platform {
namespace {

int Descriptor(std::intptr_t native) { return static_cast<int>(native); }

}  // namespace

Result<HeldFolder> HeldFolder::Open(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // With O_DIRECTORY a link says ENOTDIR rather than ELOOP.
    const SystemError error = LastSystemError();
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
      return SystemError{ELOOP, "it is a symbolic link, which is never followed"};
    }
    return error;
  }
  return HeldFolder(fd, path);
}

void HeldFolder::Close() {
  if (native_ != kClosed) ::close(Descriptor(native_));
  native_ = kClosed;
}

MaybeError HeldFolder::CheckStillAtPath() const {
  struct stat held {};
  struct stat there {};
  if (fstat(Descriptor(native_), &held) != 0) return LastSystemError();
  const bool same = fstatat(AT_FDCWD, path_.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(there.st_mode) &&
                    there.st_dev == held.st_dev && there.st_ino == held.st_ino;
  if (same) return std::nullopt;
  return SystemError{ESTALE, "the path no longer names the folder that was chosen"};
}

// A file system that keeps no such locks (some network mounts) gives a hold
// that holds nothing: refusing would leave such folders unlockable, and the
// state is still checked again under it.
Result<HeldFolder::Exclusive> HeldFolder::TakeExclusive() const {
  while (flock(Descriptor(native_), LOCK_EX) != 0) {
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) return Exclusive(kClosed);
    if (errno != EINTR) return LastSystemError();
  }
  return Exclusive(native_);
}

HeldFolder::Exclusive::Exclusive(Exclusive&& other) noexcept : token_(other.token_) { other.token_ = kClosed; }

HeldFolder::Exclusive::~Exclusive() {
  if (token_ != kClosed) flock(Descriptor(token_), LOCK_UN);
}

}  // namespace platform
