#include "platform/change_watch.h"

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace platform {
namespace {

// File systems whose every write passes through this machine's kernel, so
// that it tells of each one.
bool WatchableFileSystem(int fd) {
  struct statfs info {};
  if (fstatfs(fd, &info) != 0) return false;
  switch (static_cast<unsigned long>(info.f_type)) {
    case EXT4_SUPER_MAGIC:  // ext2, ext3 and ext4
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC: return true;
    default: return false;
  }
}

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

std::shared_ptr<const ChangeWatch> ChangeWatch::Start(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || !WatchableFileSystem(fd)) return nullptr;
  const int queue = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (queue < 0) return nullptr;
  // The file itself, through its descriptor, not a path another program may
  // have pointed elsewhere meanwhile.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  constexpr std::uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;
  if (inotify_add_watch(queue, self.c_str(), kEvents) < 0) {
    close(queue);
    return nullptr;
  }
  return std::shared_ptr<const ChangeWatch>(new ChangeWatch(queue, status));
}

ChangeWatch::~ChangeWatch() { close(queue_); }

bool ChangeWatch::Untouched(const struct stat& now) const {
  // A write through a memory mapping is not told of; its times are.
  if (now.st_dev != status_.st_dev || now.st_ino != status_.st_ino || now.st_size != status_.st_size ||
      !SameTime(now.st_mtim, status_.st_mtim) || !SameTime(now.st_ctim, status_.st_ctim)) {
    return false;
  }
  // Nothing queued: nothing happened to the file. An event, the queue
  // overflowing or an error is taken as a change; the queue is only looked
  // at, so asking again answers the same.
  int queued = 0;
  return ioctl(queue_, FIONREAD, &queued) == 0 && queued == 0;
}

}  // namespace platform
