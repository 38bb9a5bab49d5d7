#include "site_filter/safe_file_write.h"

#include <array>
#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#include <random>
#include <sstream>
#else
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#endif

namespace site_filter {
namespace {

FileOutcome Failed(FileStep step, int error_number) {
  FileOutcome outcome;
  outcome.failed_step = step;
  outcome.error_number = error_number;
  outcome.reason = std::error_code(error_number, std::generic_category()).message();
  return outcome;
}

std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string HexOf(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0F];
  }
  return hex;
}

}  // namespace

std::string_view StepName(FileStep step) {
  static constexpr std::array<std::string_view, 9> kNames = {
      "no step",
      "reading the file",
      "checking the rights to write it",
      "creating a temporary file beside it",
      "writing the temporary file",
      "saving the temporary file to disk",
      "giving the new file the old owner and mode",
      "putting the new file in place",
      "rewriting the file in place",
  };
  return kNames[static_cast<std::size_t>(step)];
}

#ifndef _WIN32

namespace {

// A file descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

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

bool WriteAll(int fd, std::string_view content, off_t offset) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t written =
        pwrite(fd, content.data() + done, content.size() - done, offset + static_cast<off_t>(done));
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
Temporary CreateTemporary(const std::string& folder, const TemporaryNameSource& names) {
  constexpr int kAttempts = 16;
  Temporary temporary;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string candidate = folder + "/" + names();
    const int fd = open(candidate.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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

FileOutcome KeepOwnerAndMode(int fd, const struct stat* old_status) {
  const mode_t mode = old_status ? (old_status->st_mode & 07777) : 0644;
  if (old_status) {
    struct stat now {};
    if (fstat(fd, &now) != 0) return Failed(FileStep::kKeepOwnerAndMode, errno);
    const bool same_owner = now.st_uid == old_status->st_uid && now.st_gid == old_status->st_gid;
    if (!same_owner && fchown(fd, old_status->st_uid, old_status->st_gid) != 0) {
      return Failed(FileStep::kKeepOwnerAndMode, errno);
    }
  }
  // After the owner: changing the owner may clear set-id bits.
  if (fchmod(fd, mode) != 0) return Failed(FileStep::kKeepOwnerAndMode, errno);
  return {};
}

FileOutcome FillTemporary(int fd, std::string_view content, const struct stat* old_status) {
  if (!WriteAll(fd, content, 0)) return Failed(FileStep::kWriteTemporary, errno);
  if (fsync(fd) != 0) return Failed(FileStep::kSyncTemporary, errno);
  return KeepOwnerAndMode(fd, old_status);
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

// Used where the file is a mount point and cannot be renamed over.
FileOutcome RewriteInPlace(const std::string& target, std::string_view content) {
  const Descriptor fd(open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) return Failed(FileStep::kRewriteInPlace, errno);
  if (const int error = ReserveRoom(fd.get(), content.size())) return Failed(FileStep::kRewriteInPlace, error);
  if (!WriteAll(fd.get(), content, 0) ||
      ftruncate(fd.get(), static_cast<off_t>(content.size())) != 0 || fsync(fd.get()) != 0) {
    return Failed(FileStep::kRewriteInPlace, errno);
  }
  return {};
}

FileOutcome PutInPlace(const Temporary& temporary, const std::string& target,
                       std::string_view content) {
  // The folder is not synced after the rename: either name of the file holds a
  // whole content, so a crash leaves the old file or the new one, and every
  // start writes the list again.
  if (rename(temporary.path.c_str(), target.c_str()) == 0) return {};
  const int rename_error = errno;
  unlink(temporary.path.c_str());
  if (rename_error == EBUSY || rename_error == EXDEV) return RewriteInPlace(target, content);
  return Failed(FileStep::kReplace, rename_error);
}

}  // namespace

std::string RandomTemporaryName(std::string_view path) {
  std::array<unsigned char, 8> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got > 0) filled += static_cast<std::size_t>(got);
    else if (errno != EINTR) break;
  }
  // Appended in place: a literal + a temporary string draws a false -Wrestrict from GCC 12 at -O3.
  std::string name = ".";
  name.append(BaseName(path)).append(".tarvik-").append(HexOf(bytes.data(), bytes.size()));
  return name;
}

FileContent ReadWholeFile(const std::string& path) {
  FileContent file;
  // Not blocking on open: a FIFO in the file's place must not hang the caller.
  const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENOENT) file.missing = true;
    else file.outcome = Failed(FileStep::kRead, errno);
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
    file.outcome.reason = "it is not a regular file";
    return file;
  }
  if (status.st_size > 0) file.content.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t got = read(fd.get(), buffer.data(), buffer.size());
    if (got == 0) return file;
    if (got < 0) {
      if (errno == EINTR) continue;
      file.content.clear();
      file.outcome = Failed(FileStep::kRead, errno);
      return file;
    }
    file.content.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

FileOutcome ReplaceFileContent(const std::string& path, std::string_view content,
                               const TemporaryNameSource& names) {
  const std::string target = ResolvedTarget(path);
  struct stat old_status {};
  const bool exists = stat(target.c_str(), &old_status) == 0;
  // A read-only file stays read-only: renaming over it would bypass its mode.
  if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return Failed(FileStep::kCheckRights, errno);
  }
  const TemporaryNameSource source =
      names ? names : TemporaryNameSource([&target] { return RandomTemporaryName(target); });
  Temporary temporary = CreateTemporary(FolderOf(target), source);
  if (!temporary.outcome.ok()) return temporary.outcome;
  const Descriptor owned(temporary.fd);
  const FileOutcome filled = FillTemporary(owned.get(), content, exists ? &old_status : nullptr);
  if (!filled.ok()) {
    unlink(temporary.path.c_str());
    return filled;
  }
  return PutInPlace(temporary, target, content);
}

#else  // _WIN32: the file is rewritten in place once the new content is complete.

std::string RandomTemporaryName(std::string_view path) {
  std::random_device device;
  std::array<unsigned char, 8> bytes{};
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
  // Appended in place: a literal + a temporary string draws a false -Wrestrict from GCC 12 at -O3.
  std::string name = ".";
  name.append(BaseName(path)).append(".tarvik-").append(HexOf(bytes.data(), bytes.size()));
  return name;
}

FileContent ReadWholeFile(const std::string& path) {
  FileContent file;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.missing = true;
    return file;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) file.outcome = Failed(FileStep::kRead, EIO);
  else file.content = text.str();
  return file;
}

FileOutcome ReplaceFileContent(const std::string& path, std::string_view content,
                               const TemporaryNameSource&) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return Failed(FileStep::kRewriteInPlace, errno ? errno : EACCES);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) return Failed(FileStep::kRewriteInPlace, errno ? errno : EIO);
  return {};
}

#endif

}  // namespace site_filter
