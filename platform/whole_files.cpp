#include "platform/whole_files.h"

#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

constexpr off_t kLargestFile = 16 * 1024 * 1024;

SystemError LinkRefused() { return {ELOOP, "a symbolic link, which is never followed"}; }

// Keeps errno of the failed call across the clean-up that follows it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) {
      const int saved = errno;
      ::close(fd_);
      errno = saved;
    }
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  MaybeError Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return LastSystemError();
    return std::nullopt;
  }

 private:
  int fd_;
};

MaybeError WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastSystemError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

Result<std::string> ReadAll(int fd, std::size_t expected) {
  std::string bytes;
  bytes.reserve(expected);
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return LastSystemError();
    }
    if (got == 0) return bytes;
    if (bytes.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kLargestFile)) {
      return ErrorFromNumber(EFBIG);
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string TemporaryPathBeside(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + ".tmp-" + std::to_string(::getpid());
}

// A temporary left by an interrupted run of this process id is replaced.
int CreateTemporary(const std::string& temporary) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temporary.c_str(), kFlags, 0666);
  if (fd < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0) fd = ::open(temporary.c_str(), kFlags, 0666);
  return fd;
}

MaybeError WriteTemporary(FileDescriptor& fd, std::string_view bytes, const struct stat* keep_mode) {
  if (keep_mode && ::fchmod(fd.get(), keep_mode->st_mode & 07777) != 0) return LastSystemError();
  if (auto error = WriteAll(fd.get(), bytes)) return error;
  if (::fsync(fd.get()) != 0) return LastSystemError();
  return fd.Close();
}

void SyncFolder(const std::string& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

bool FileExistsNoFollow(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

Result<std::string> ReadWholeFile(const std::string& path) {
  // Non-blocking, so that a named pipe cannot hold the caller.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return errno == ELOOP ? LinkRefused() : LastSystemError();
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return LastSystemError();
  if (S_ISDIR(info.st_mode)) return ErrorFromNumber(EISDIR);
  if (!S_ISREG(info.st_mode)) return SystemError{EINVAL, "not a regular file"};
  if (info.st_size > kLargestFile) return ErrorFromNumber(EFBIG);
  return ReadAll(fd.get(), static_cast<std::size_t>(info.st_size));
}

MaybeError ReplaceWholeFile(const std::string& path, std::string_view bytes) {
  struct stat existing {};
  const bool exists = ::lstat(path.c_str(), &existing) == 0;
  if (exists && S_ISLNK(existing.st_mode)) return LinkRefused();
  if (exists && S_ISDIR(existing.st_mode)) return ErrorFromNumber(EISDIR);
  const std::string temporary = TemporaryPathBeside(path);
  FileDescriptor fd(CreateTemporary(temporary));
  if (!fd.valid()) return LastSystemError();
  MaybeError error = WriteTemporary(fd, bytes, exists && S_ISREG(existing.st_mode) ? &existing : nullptr);
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = LastSystemError();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(FolderOf(path));
  return std::nullopt;
}

MaybeError RemoveFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return LastSystemError();
  if (S_ISDIR(info.st_mode)) return ErrorFromNumber(EISDIR);
  if (::unlink(path.c_str()) != 0) return LastSystemError();
  return std::nullopt;
}

}  // namespace platform

#endif
