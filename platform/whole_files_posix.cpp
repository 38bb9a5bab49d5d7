#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

#include "platform/held_folder.h"
#include "platform/temporary_name.h"
#include "platform/whole_files.h"

namespace platform {
namespace {

FileOutcome Failed(FileStep step, int error_number) {
  return {step, {error_number, std::generic_category().message(error_number)}};
}

constexpr std::string_view kNotRegular = "it is not a regular file";
constexpr std::string_view kLinkRefused = "a symbolic link, which is never followed";

FileOutcome LinkRefused(FileStep step) { return {step, {ELOOP, std::string(kLinkRefused)}}; }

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
  // A network file system may report a failed write only here.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes through a symbolic link instead of replacing the link itself.
std::string ResolvedTarget(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) != nullptr) return resolved;
  return path;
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

struct Temporary {
  int fd = -1;
  std::string path;
  FileOutcome outcome;
};

// O_EXCL with O_NOFOLLOW: a planted file or link at the name is never opened.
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

FileOutcome KeepOwnerAndMode(int fd, const struct stat* old_status, const FileRules& rules) {
  if (old_status && rules.keep_owner) {
    struct stat now {};
    if (fstat(fd, &now) != 0) return Failed(FileStep::kKeepOwnerAndMode, errno);
    const bool same_owner = now.st_uid == old_status->st_uid && now.st_gid == old_status->st_gid;
    if (!same_owner && fchown(fd, old_status->st_uid, old_status->st_gid) != 0) {
      return Failed(FileStep::kKeepOwnerAndMode, errno);
    }
  }
  // A new file without a set mode keeps the one it was created with.
  if (!old_status && rules.new_file_mode < 0) return {};
  const mode_t mode = old_status ? (old_status->st_mode & 07777) : static_cast<mode_t>(rules.new_file_mode);
  // After the owner, which may clear set-id bits, and after the write, which
  // clears them too.
  if (fchmod(fd, mode) != 0) return Failed(FileStep::kKeepOwnerAndMode, errno);
  return {};
}

// One sync after the owner and mode, so that it saves them with the bytes.
FileOutcome FillTemporary(Descriptor& fd, std::string_view content, const struct stat* old_status,
                          const FileRules& rules) {
  if (!WriteAll(fd.get(), content)) return Failed(FileStep::kWriteTemporary, errno);
  const FileOutcome kept = KeepOwnerAndMode(fd.get(), old_status, rules);
  if (!kept.ok()) return kept;
  if (fsync(fd.get()) != 0) return Failed(FileStep::kSyncTemporary, errno);
  if (!fd.Close()) return Failed(FileStep::kWriteTemporary, errno);
  return {};
}

// Takes the room for `size` bytes without changing the file, so that a full
// file system refuses before a byte of the old content is overwritten. Where
// the file system cannot reserve room, the write goes ahead unguarded.
int ReserveRoom(int fd, std::size_t size) {
#ifdef FALLOC_FL_KEEP_SIZE
  if (size == 0 || fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return 0;
  return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
#else
  (void)fd;
  (void)size;
  return 0;
#endif
}

FileOutcome RewriteInPlace(int dir, const std::string& target, std::string_view content) {
  const Descriptor fd(openat(dir, target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) return Failed(FileStep::kRewriteInPlace, errno);
  if (const int error = ReserveRoom(fd.get(), content.size())) return Failed(FileStep::kRewriteInPlace, error);
  if (!WriteAll(fd.get(), content) || ftruncate(fd.get(), static_cast<off_t>(content.size())) != 0 ||
      fsync(fd.get()) != 0) {
    return Failed(FileStep::kRewriteInPlace, errno);
  }
  return {};
}

void SyncFolder(int dir, const std::string& folder) {
  const Descriptor fd(openat(dir, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) fsync(fd.get());
}

FileOutcome PutInPlace(int dir, const std::string& temporary, const std::string& target, std::string_view content,
                       const FileRules& rules) {
  if (renameat(dir, temporary.c_str(), dir, target.c_str()) == 0) {
    if (rules.sync_folder) SyncFolder(dir, FolderOf(target));
    return {};
  }
  const int rename_error = errno;
  unlinkat(dir, temporary.c_str(), 0);
  if (rules.rewrite_in_place_when_mounted && (rename_error == EBUSY || rename_error == EXDEV)) {
    return RewriteInPlace(dir, target, content);
  }
  return Failed(FileStep::kReplace, rename_error);
}

// Reads to the end, refusing more than `largest` bytes (0: any number).
FileOutcome ReadAll(int fd, std::string& content, std::size_t largest) {
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got == 0) return {};
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(FileStep::kRead, errno);
    }
    if (largest != 0 && content.size() + static_cast<std::size_t>(got) > largest) {
      return Failed(FileStep::kRead, EFBIG);
    }
    content.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

bool FileExistsAt(int dir, const std::string& path) {
  struct stat info {};
  return fstatat(dir, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode);
}

MaybeError RemoveFileAt(int dir, const std::string& path) {
  struct stat info {};
  if (fstatat(dir, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return LastSystemError();
  if (S_ISDIR(info.st_mode)) return ErrorFromNumber(EISDIR);
  if (unlinkat(dir, path.c_str(), 0) != 0) return LastSystemError();
  return std::nullopt;
}

}  // namespace

std::string RandomTemporaryName(std::string_view path, std::string_view tag) {
  std::array<unsigned char, 8> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got > 0)
      filled += static_cast<std::size_t>(got);
    else if (errno != EINTR)
      break;
  }
  return TemporaryName(path, tag, bytes.data(), bytes.size());
}

namespace {

WholeFile ReadWholeFileAt(int dir, const std::string& path, const FileRules& rules) {
  WholeFile file;
  // Not blocking on open: a FIFO in the file's place must not hang the caller.
  const int no_follow = rules.follow_links ? 0 : O_NOFOLLOW;
  const Descriptor fd(openat(dir, path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | no_follow));
  if (!fd.valid()) {
    if (errno == ENOENT)
      file.missing = true;
    else if (errno == ELOOP && !rules.follow_links)
      file.outcome = LinkRefused(FileStep::kRead);
    else
      file.outcome = Failed(FileStep::kRead, errno);
    return file;
  }
  struct stat status {};
  if (fstat(fd.get(), &status) != 0) {
    file.outcome = Failed(FileStep::kRead, errno);
    return file;
  }
  // A FIFO, a device or a folder has no end to read to, or no lines to keep.
  if (!S_ISREG(status.st_mode)) {
    file.outcome = Failed(FileStep::kRead, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    file.outcome.error.reason = kNotRegular;
    return file;
  }
  if (rules.largest != 0 && static_cast<std::size_t>(status.st_size) > rules.largest) {
    file.outcome = Failed(FileStep::kRead, EFBIG);
    return file;
  }
  if (status.st_size > 0) file.content.reserve(static_cast<std::size_t>(status.st_size));
  file.outcome = ReadAll(fd.get(), file.content, rules.largest);
  if (!file.outcome.ok()) file.content.clear();
  return file;
}

FileOutcome ReplaceWholeFileAt(int dir, const std::string& path, std::string_view content, const FileRules& rules) {
  const std::string target = rules.follow_links ? ResolvedTarget(path) : path;
  struct stat old_status {};
  const bool exists = fstatat(dir, target.c_str(), &old_status, rules.follow_links ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
  if (exists && S_ISLNK(old_status.st_mode)) return LinkRefused(FileStep::kReplace);
  // Refused before a temporary file is made: a folder cannot be renamed over.
  if (exists && S_ISDIR(old_status.st_mode)) return Failed(FileStep::kReplace, EISDIR);
  if (exists && rules.refuse_read_only && faccessat(dir, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return Failed(FileStep::kCheckRights, errno);
  }
  const std::string_view tag = rules.temporary_tag;
  const TemporaryNameSource names = rules.temporary_names
                                        ? rules.temporary_names
                                        : TemporaryNameSource([&] { return RandomTemporaryName(target, tag); });
  // Private while it is written; a new file without a set mode takes the umask's.
  const mode_t mode = exists || rules.new_file_mode >= 0 ? 0600 : 0666;
  Temporary temporary = CreateTemporary(dir, FolderOf(target), names, mode);
  if (!temporary.outcome.ok()) return temporary.outcome;
  Descriptor fd(temporary.fd);
  const FileOutcome filled = FillTemporary(fd, content, exists ? &old_status : nullptr, rules);
  if (!filled.ok()) {
    unlinkat(dir, temporary.path.c_str(), 0);
    return filled;
  }
  return PutInPlace(dir, temporary.path, target, content, rules);
}

}  // namespace

bool FileExistsNoFollow(const std::string& path) { return FileExistsAt(AT_FDCWD, path); }

MaybeError RemoveFile(const std::string& path) { return RemoveFileAt(AT_FDCWD, path); }

WholeFile ReadWholeFile(const std::string& path, const FileRules& rules) {
  return ReadWholeFileAt(AT_FDCWD, path, rules);
}

FileOutcome ReplaceWholeFile(const std::string& path, std::string_view content, const FileRules& rules) {
  return ReplaceWholeFileAt(AT_FDCWD, path, content, rules);
}

// A held folder's files are never reached through a link: one in the file's
// place is refused.
WholeFile ReadWholeFile(const HeldFolder& folder, std::string_view name, const FileRules& rules) {
  if (auto error = CheckNameInFolder(name)) return {{}, false, {FileStep::kRead, *error}};
  FileRules own = rules;
  own.follow_links = false;
  return ReadWholeFileAt(static_cast<int>(folder.native()), std::string(name), own);
}

FileOutcome ReplaceWholeFile(const HeldFolder& folder, std::string_view name, std::string_view content,
                             const FileRules& rules) {
  if (auto error = CheckNameInFolder(name)) return {FileStep::kReplace, *error};
  FileRules own = rules;
  own.follow_links = false;
  return ReplaceWholeFileAt(static_cast<int>(folder.native()), std::string(name), content, own);
}

bool FileExistsNoFollow(const HeldFolder& folder, std::string_view name) {
  return !CheckNameInFolder(name) && FileExistsAt(static_cast<int>(folder.native()), std::string(name));
}

MaybeError RemoveFile(const HeldFolder& folder, std::string_view name) {
  if (auto error = CheckNameInFolder(name)) return error;
  return RemoveFileAt(static_cast<int>(folder.native()), std::string(name));
}

}  // namespace platform
