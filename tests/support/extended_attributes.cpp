/*
 * Reads the raw DOS attribute text stored on a path, and finds a folder on a file system that
 * refuses user extended attributes. The search runs once per process. It tries the folder named in
 * the environment, then /dev/shm, then a private ramfs that only root can mount. A candidate is
 * accepted only when setxattr on a probe directory inside it fails with ENOTSUP.
 */
#include "tests/support/extended_attributes.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/file_attributes.h"

namespace ostrel_test {

namespace fs = std::filesystem;

std::string StoredAttributeText(const std::string& path) {
  char value[256];
  // lgetxattr does not follow symbolic links; a value longer than 256 bytes fails and reads as "",
  // the same as a missing attribute.
  const ssize_t size = lgetxattr(path.c_str(), platform::kDosAttributeName, value, sizeof value);
  return size < 0 ? std::string() : std::string(value, static_cast<std::size_t>(size));
}

namespace {

bool RefusesExtendedAttributes(const std::string& folder) {
  const std::string probe = folder + "/.ostrel-xattr-probe-" + std::to_string(getpid());
  // A folder where the probe cannot be created counts as not refusing.
  if (mkdir(probe.c_str(), 0700) != 0) return false;
  // errno is read straight after setxattr, before rmdir can change it; a failure other than
  // ENOTSUP does not count as refusal.
  const bool refused = setxattr(probe.c_str(), "user.probe", "1", 1, 0) != 0 && errno == ENOTSUP;
  rmdir(probe.c_str());
  return refused;
}

// The mount stays inside this process's own mount namespace; its mount point
// is removed when the program ends.
class PrivateRamfs {
 public:
  PrivateRamfs() {
    // Any failing step leaves path_ empty, and the search then answers "".
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0) return;
    // Marking / private recursively keeps the ramfs mount from spreading outside this namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    std::string folder = (fs::temp_directory_path() / "lock-ramfs-XXXXXX").string();
    if (!mkdtemp(folder.data())) return;
    // mount_point_ is set before mounting, so the directory is removed even when the mount fails.
    mount_point_ = folder;
    if (mount("none", folder.c_str(), "ramfs", 0, nullptr) == 0) path_ = folder;
  }
  ~PrivateRamfs() {
    // MNT_DETACH unmounts lazily, so this succeeds even if something still uses the mount.
    if (!path_.empty()) umount2(path_.c_str(), MNT_DETACH);
    if (!mount_point_.empty()) rmdir(mount_point_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string mount_point_, path_;
};

}  // namespace

std::string FolderWithoutExtendedAttributes() {
  static const std::string found = [] {
    const char* named = std::getenv("OSTREL_NO_XATTR_DIR");
    if (named && RefusesExtendedAttributes(named)) return std::string(named);
    if (RefusesExtendedAttributes("/dev/shm")) return std::string("/dev/shm");
    // The static ramfs stays mounted until the program ends, so every test reuses the same folder.
    static const PrivateRamfs ramfs;
    return !ramfs.path().empty() && RefusesExtendedAttributes(ramfs.path()) ? ramfs.path() : std::string();
  }();
  return found;
}

}  // namespace ostrel_test
