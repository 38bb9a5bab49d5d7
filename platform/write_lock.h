#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/whole_files.h"

namespace platform {

// An exclusive lock that every cooperating writer of one file takes for its
// read-modify-write, held until the object goes. Taken beside the file, not
// on it: the file itself is replaced by each write, so a lock on it would
// guard a file that is no longer there.
class WriteLock {
 public:
  WriteLock() = default;
  ~WriteLock();
  WriteLock(WriteLock&& other) noexcept;
  WriteLock& operator=(WriteLock&& other) noexcept;
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

#ifdef _WIN32
  using Handle = void*;  // the lock file's
#else
  using Handle = int;  // the folder's descriptor
#endif
  WriteLock(Handle handle, std::chrono::system_clock::time_point taken) : handle_(handle), held_(true), taken_(taken) {}

  bool held() const { return held_; }
  // When the lock was taken: a file of ours last changed before then belongs
  // to a writer that has ended, since every writer holds the lock while its
  // files exist.
  std::chrono::system_clock::time_point taken() const { return taken_; }

 private:
  void Release();

  Handle handle_{};
  bool held_ = false;
  std::chrono::system_clock::time_point taken_{};
};

struct WriteLockOutcome {
  WriteLock lock;
  FileOutcome outcome;
};

// Takes the lock for the file at `path` (through a link, for the file it leads
// to), waiting a while for another writer to finish. On Linux the file's
// folder is locked (flock), which every user may open; on Windows a lock file
// beside it, ".<file name>.<tag>.lock" (LockFileEx).
WriteLockOutcome LockForWriting(const std::string& path, const FileRules& rules);

}  // namespace platform
