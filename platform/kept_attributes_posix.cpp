#include "platform/kept_attributes.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/posix_io.h"

namespace platform {
namespace {

// The flags a user sets with chattr that say how the file is kept, not what
// it is: the new file takes them over. Immutable and append-only are refused
// instead; flags the file system manages itself (extents, inline data) are
// left to it.
constexpr int kCarriedFlags =
    FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL | FS_NOTAIL_FL | FS_NOCOW_FL;

bool NoFlagsHere(int error) { return error == ENOTTY || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL; }

constexpr std::string_view kAclName = "system.posix_acl_access";

// The names of the file's extended attributes, or the error.
int AttributeNames(int fd, std::vector<char>& names) {
  for (;;) {
    const ssize_t size = flistxattr(fd, nullptr, 0);
    if (size < 0) return errno;
    names.resize(static_cast<std::size_t>(size));
    if (size == 0) return 0;
    const ssize_t got = flistxattr(fd, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return 0;
    }
    if (errno != ERANGE) return errno;
  }
}

int CopyAttribute(int from, int to, const char* name) {
  std::vector<char> value;
  for (;;) {
    const ssize_t size = fgetxattr(from, name, nullptr, 0);
    if (size < 0) return errno;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = fgetxattr(from, name, value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      break;
    }
    if (errno != ERANGE) return errno;
  }
  return fsetxattr(to, name, value.data(), value.size(), 0) == 0 ? 0 : errno;
}

bool Holds(const std::vector<char>& names, std::string_view wanted) {
  for (std::size_t at = 0; at < names.size();) {
    const std::string_view name(names.data() + at);
    if (name == wanted) return true;
    at += name.size() + 1;
  }
  return false;
}

}  // namespace

FileOutcome RefuseUnchangeableFile(int fd) {
  int flags = 0;
  if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
    return NoFlagsHere(errno) ? FileOutcome{} : Failed(FileStep::kCheckFlags, errno);
  }
  if (flags & FS_IMMUTABLE_FL) {
    return {FileStep::kCheckFlags, {EPERM, "it is marked immutable (chattr +i), so nothing may change it"}};
  }
  if (flags & FS_APPEND_FL) {
    return {FileStep::kCheckFlags, {EPERM, "it is marked append-only (chattr +a), so it may not be rewritten"}};
  }
  return {};
}

FileOutcome KeepFlags(int old_fd, int temporary_fd) {
  int old_flags = 0;
  if (ioctl(old_fd, FS_IOC_GETFLAGS, &old_flags) != 0) {
    return NoFlagsHere(errno) ? FileOutcome{} : Failed(FileStep::kKeepAttributes, errno);
  }
  int flags = 0;
  if (ioctl(temporary_fd, FS_IOC_GETFLAGS, &flags) != 0) return Failed(FileStep::kKeepAttributes, errno);
  const int wanted = (flags & ~kCarriedFlags) | (old_flags & kCarriedFlags);
  if (wanted == flags) return {};
  if (ioctl(temporary_fd, FS_IOC_SETFLAGS, &wanted) != 0) return Failed(FileStep::kKeepAttributes, errno);
  return {};
}

FileOutcome KeepExtendedAttributes(int old_fd, int temporary_fd) {
  std::vector<char> names;
  if (const int error = AttributeNames(old_fd, names)) {
    return error == ENOTSUP ? FileOutcome{} : Failed(FileStep::kKeepAttributes, error);
  }
  for (std::size_t at = 0; at < names.size();) {
    const char* name = names.data() + at;
    at += std::string_view(name).size() + 1;
    if (const int error = CopyAttribute(old_fd, temporary_fd, name)) {
      // One removed between the listing and the copy is simply not there.
      if (error == ENODATA) continue;
      FileOutcome failed = Failed(FileStep::kKeepAttributes, error);
      failed.error.reason += " (" + std::string(name) + ")";
      return failed;
    }
  }
  // Only an access list the new file took from its folder's default one is
  // removed: removing one that is not there is a journalled change of the
  // inode all the same.
  if (!Holds(names, kAclName) && fgetxattr(temporary_fd, kAclName.data(), nullptr, 0) >= 0 &&
      fremovexattr(temporary_fd, kAclName.data()) != 0 && errno != ENODATA && errno != ENOTSUP) {
    return Failed(FileStep::kKeepAttributes, errno);
  }
  return {};
}

}  // namespace platform
