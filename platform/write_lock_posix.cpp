#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/resolved_paths.h"
#include "platform/write_lock.h"

namespace platform {
namespace {

// A writer holds the lock for one read, splice and replace; one that holds it
// far longer is stuck, and the caller is told rather than kept waiting.
constexpr int kWaitRounds = 500;
constexpr long kRoundNanoseconds = 20'000'000;

}  // namespace

void WriteLock::Release() {
  if (!held_) return;
  held_ = false;
  ::close(handle_);  // drops the flock with it
}

WriteLockOutcome LockForWriting(const std::string& path, const FileRules& rules) {
  const std::string folder = FolderOf(rules.follow_links ? ResolvedTarget(path) : path);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {{}, {FileStep::kLock, ErrorFromNumber(errno)}};
  for (int round = 0; round < kWaitRounds; ++round) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return {WriteLock(fd, std::chrono::system_clock::now()), {}};
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    const timespec pause{0, kRoundNanoseconds};
    nanosleep(&pause, nullptr);
  }
  const int error = errno;
  close(fd);
  if (error == EWOULDBLOCK) {
    return {{}, {FileStep::kLock, {EWOULDBLOCK, "another writer has held it for over 10 seconds"}}};
  }
  return {{}, {FileStep::kLock, ErrorFromNumber(error)}};
}

}  // namespace platform
