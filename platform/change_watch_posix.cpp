#include "platform/change_watch.h"

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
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

// One queue for the process, kept open: closing a queue waits for the
// kernel to retire its watches (about a tenth of a millisecond here), which
// every write would pay. Each file watched at the moment has its entry,
// marked when an event names it.
class WatchQueue {
 public:
  // Never destroyed: watches held by other objects of static lifetime end
  // after it would.
  static WatchQueue& Get() {
    static WatchQueue* const queue = new WatchQueue;
    return *queue;
  }

  // The watch of the file open at `fd` for `events`, or -1.
  int Add(int fd, std::uint32_t events) {
    const std::lock_guard<std::mutex> hold(mutex_);
    if (queue_ < 0) queue_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (queue_ < 0) return -1;
    // Events of watches removed before this one, whose number it may
    // reuse, are taken out first.
    Drain();
    // The file itself, through its descriptor, not a path another program
    // may have pointed elsewhere meanwhile.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // Added to what another watch of the same file asks for, never less.
    const int watch = inotify_add_watch(queue_, self.c_str(), events | IN_MASK_ADD);
    if (watch < 0) return -1;
    // The same file watched twice is one watch: marked for both.
    Entry& entry = entries_[watch];
    if (entry.users++ == 0) entry.touched = false;
    return watch;
  }

  bool Touched(int watch) {
    const std::lock_guard<std::mutex> hold(mutex_);
    Drain();
    const auto found = entries_.find(watch);
    return found == entries_.end() || found->second.touched;
  }

  void Remove(int watch) {
    const std::lock_guard<std::mutex> hold(mutex_);
    Drain();
    const auto found = entries_.find(watch);
    if (found == entries_.end() || --found->second.users > 0) return;
    entries_.erase(found);
    // Gone already where the file was removed and closed.
    inotify_rm_watch(queue_, watch);
  }

 private:
  struct Entry {
    int users = 0;
    bool touched = false;
  };

  // Marks the files the queued events name; an overflowed queue, or one
  // that cannot be read, marks them all.
  void Drain() {
    alignas(inotify_event) std::array<char, 4096> events;
    for (;;) {
      const ssize_t got = read(queue_, events.data(), events.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (got <= 0) {
        for (auto& [watch, entry] : entries_) entry.touched = true;
        return;
      }
      for (ssize_t at = 0; at < got;) {
        inotify_event event;
        std::memcpy(&event, events.data() + at, sizeof event);
        at += static_cast<ssize_t>(sizeof event + event.len);
        if (event.mask & IN_Q_OVERFLOW) {
          for (auto& [watch, entry] : entries_) entry.touched = true;
        } else if (const auto found = entries_.find(event.wd); found != entries_.end()) {
          found->second.touched = true;
        }
      }
    }
  }

  std::mutex mutex_;
  int queue_ = -1;
  std::map<int, Entry> entries_;
};

constexpr std::uint32_t kContentEvents = IN_MODIFY | IN_ATTRIB;

}  // namespace

std::shared_ptr<ChangeWatch> ChangeWatch::Begin(int fd, std::uint32_t events) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || !WatchableFileSystem(fd)) return nullptr;
  const int watch = WatchQueue::Get().Add(fd, events);
  if (watch < 0) return nullptr;
  return std::shared_ptr<ChangeWatch>(new ChangeWatch(watch, status));
}

std::shared_ptr<ChangeWatch> ChangeWatch::StartOwn(int fd) { return Begin(fd, kContentEvents); }

std::shared_ptr<const ChangeWatch> ChangeWatch::Start(int fd) {
  // A write through a memory mapping is told of only by the writer's close;
  // a rename or removal gives the name to another file, or to none.
  return Begin(fd, kContentEvents | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF);
}

bool ChangeWatch::Placed(const struct stat& placed) {
  if (placed.st_dev != status_.st_dev || placed.st_ino != status_.st_ino) return false;
  // The rename gave it a new change time.
  status_ = placed;
  return true;
}

ChangeWatch::~ChangeWatch() { WatchQueue::Get().Remove(watch_); }

bool ChangeWatch::Untouched(const struct stat& now) const {
  // A write through a memory mapping is not told of; its times are.
  if (now.st_dev != status_.st_dev || now.st_ino != status_.st_ino || now.st_size != status_.st_size ||
      !SameTime(now.st_mtim, status_.st_mtim) || !SameTime(now.st_ctim, status_.st_ctim)) {
    return false;
  }
  // Nothing queued for this file: nothing happened to it. The mark stays,
  // so asking again answers the same.
  return !WatchQueue::Get().Touched(watch_);
}

}  // namespace platform
