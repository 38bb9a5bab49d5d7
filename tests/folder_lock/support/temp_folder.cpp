/*
 * Gives tests throwaway folders, whole-file reads and writes, the raw text of a stored DOS
 * attribute, a folder whose file system refuses user extended attributes, and a snapshot of a
 * folder for before-and-after comparison. A TempFolder makes a uniquely named folder and removes
 * the whole tree when it goes. CaptureFolder reads the folder's own attributes and one Entry per
 * top-level child, and Describe prints such a snapshot when two of them differ.
 * FolderWithoutExtendedAttributes searches once per process and keeps its answer.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_attributes.h"

namespace folder_lock::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& parent) {
  const std::string base = parent.empty() ? fs::temp_directory_path().string() : parent;
  std::string pattern = base + "/lock-test-XXXXXX";
  // mkdtemp fills in the six X's in place; on failure the test is marked failed but keeps running.
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a folder in " << base;
  path_ = pattern;
}

// The error_code overload keeps the destructor from throwing when removal fails.
TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

// An ASSERT in a void helper returns only from this helper, so the calling test goes on after a
// failed write.
void PutFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

std::string FileBytes(const std::string& path) {
  // Binary mode keeps CR LF pairs and NUL bytes exactly as stored.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string StoredAttributeText(const std::string& path) {
  char value[256];
  // lgetxattr reads the attribute of a link itself, not its target; a value longer than 256 bytes
  // fails like a missing one and gives "".
  const ssize_t size = lgetxattr(path.c_str(), platform::kDosAttributeName, value, sizeof value);
  return size < 0 ? std::string() : std::string(value, static_cast<std::size_t>(size));
}

namespace {

bool RefusesExtendedAttributes(const std::string& folder) {
  // The process id keeps probes of test programs running at once apart.
  const std::string probe = folder + "/.ostrel-xattr-probe-" + std::to_string(getpid());
  if (mkdir(probe.c_str(), 0700) != 0) return false;
  // Only ENOTSUP counts as refusal, so any other failure, or a folder that cannot be probed, gives
  // false.
  const bool refused = setxattr(probe.c_str(), "user.probe", "1", 1, 0) != 0 && errno == ENOTSUP;
  rmdir(probe.c_str());
  return refused;
}

// The mount stays inside this process's own mount namespace; its mount point
// is removed when the program ends.
class PrivateRamfs {
 public:
  PrivateRamfs() {
    // Mounting needs effective root; making "/" recursively private keeps the new mount from
    // reaching other mount namespaces.
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0) return;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    std::string folder = (fs::temp_directory_path() / "lock-ramfs-XXXXXX").string();
    if (!mkdtemp(folder.data())) return;
    // Set before mounting, so the folder is removed even when the mount fails.
    mount_point_ = folder;
    if (mount("none", folder.c_str(), "ramfs", 0, nullptr) == 0) path_ = folder;
  }
  ~PrivateRamfs() {
    // The lazy unmount must come first, since a folder that still has something mounted on it
    // cannot be removed.
    if (!path_.empty()) umount2(path_.c_str(), MNT_DETACH);
    if (!mount_point_.empty()) rmdir(mount_point_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  // path_ stays empty unless the mount succeeded.
  std::string mount_point_, path_;
};

FolderState::Entry CaptureEntry(const fs::path& path) {
  FolderState::Entry entry;
  const std::string name = path.string();
  // Links are tested first because is_directory follows them; a link records its target text.
  if (fs::is_symlink(path)) {
    entry.kind = 'l';
    entry.bytes = fs::read_symlink(path).string();
  } else if (fs::is_directory(path)) {
    entry.kind = 'd';
    // ~0u marks attributes that could not be read, so a failure never equals a real value of 0.
    entry.attributes = platform::ReadFolderAttributes(name).ok() ? platform::ReadFolderAttributes(name).value() : ~0u;
  } else {
    entry.kind = 'f';
    entry.bytes = FileBytes(name);
    const auto attributes = platform::ReadFileAttributes(name);
    entry.attributes = attributes.ok() ? attributes.value() : ~0u;
  }
  return entry;
}

}  // namespace

std::string FolderWithoutExtendedAttributes() {
  // The static lambda runs once, trying the environment's folder, then /dev/shm, then a private
  // ramfs whose static object is unmounted at program exit.
  static const std::string found = [] {
    const char* named = std::getenv("OSTREL_NO_XATTR_DIR");
    if (named && RefusesExtendedAttributes(named)) return std::string(named);
    if (RefusesExtendedAttributes("/dev/shm")) return std::string("/dev/shm");
    static const PrivateRamfs ramfs;
    return !ramfs.path().empty() && RefusesExtendedAttributes(ramfs.path()) ? ramfs.path() : std::string();
  }();
  return found;
}

FolderState CaptureFolder(const std::string& path) {
  FolderState state;
  const auto attributes = platform::ReadFolderAttributes(path);
  state.attributes = attributes.ok() ? attributes.value() : ~0u;
  std::error_code error;
  // Only direct children are read; with the error_code overload a missing folder yields no entries
  // instead of throwing.
  for (const auto& entry : fs::directory_iterator(path, error)) {
    // Keyed by name in a std::map, so entries compare and print in sorted order.
    state.entries[entry.path().filename().string()] = CaptureEntry(entry.path());
  }
  return state;
}

std::string Describe(const FolderState& state) {
  std::ostringstream text;
  text << "folder attributes " << state.attributes << "\n";
  for (const auto& [name, entry] : state.entries) {
    // PrintToString escapes the bytes, so control characters show in failure messages.
    text << "  " << entry.kind << " " << name << " attributes " << entry.attributes << " bytes "
         << ::testing::PrintToString(entry.bytes) << "\n";
  }
  return text.str();
}

}  // namespace folder_lock::testing
