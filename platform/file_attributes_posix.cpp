/*
 * Keeps a file's or folder's DOS attributes on Linux in the kDosAttributeName extended attribute.
 * The path functions check what the path names, then build an XattrTarget over the path form of
 * the xattr calls. The held-folder functions open the file by name under the folder's descriptor
 * and use the descriptor form. Every read and write goes through ReadStoredValue. A write reads
 * the stored value first, merges the wanted bits into it, and writes the record back in its own
 * form.
 */
#include "platform/file_attributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "platform/held_folder.h"

namespace platform {

namespace {

// Keeps every stored bit outside the settable mask and takes the settable ones from wanted: stored
// 0x820 and wanted 0x3 give 0x800 | 0x3 = 0x803.
std::uint32_t MergeSettable(std::uint32_t stored, std::uint32_t wanted) {
  return (stored & ~kSettableAttributes) | (wanted & kSettableAttributes);
}

// Where the stored value is read and written: a path (followed or not), or
// an open file or folder.
struct XattrTarget {
  std::function<ssize_t(void*, size_t)> get;
  std::function<int(const void*, size_t)> set;
};

// The lambdas hold path by reference, so the target must be used while that string lives, as each
// caller does within one expression.
XattrTarget AtPath(const std::string& path, bool follow) {
  return {[&path, follow](void* value, size_t size) {
            // follow picks the call that resolves a final link (folders) or the one that acts on
            // the link itself (files).
            return (follow ? getxattr : lgetxattr)(path.c_str(), kDosAttributeName, value, size);
          },
          [&path, follow](const void* value, size_t size) {
            return (follow ? setxattr : lsetxattr)(path.c_str(), kDosAttributeName, value, size, 0);
          }};
}

XattrTarget Opened(int fd) {
  return {[fd](void* value, size_t size) { return fgetxattr(fd, kDosAttributeName, value, size); },
          [fd](const void* value, size_t size) { return fsetxattr(fd, kDosAttributeName, value, size, 0); }};
}

bool RefusesExtendedAttributes(int number) { return number == ENOTSUP || number == EOPNOTSUPP; }

SystemError LinkRefused() { return SystemError{ELOOP, "a symbolic link, which is never followed"}; }

// Checks what the path names before touching it; a link is refused, not followed.
MaybeError CheckKind(const std::string& path, bool folder) {
  struct stat info {};
  // A folder is looked up through a final link, so a link to a folder passes; a file is looked up
  // with lstat, so a link is seen as one.
  const int result = folder ? stat(path.c_str(), &info) : lstat(path.c_str(), &info);
  if (result != 0) return LastSystemError();
  if (folder && !S_ISDIR(info.st_mode)) return ErrorFromNumber(ENOTDIR);
  if (!folder && S_ISLNK(info.st_mode)) return LinkRefused();
  if (!folder && S_ISDIR(info.st_mode)) return ErrorFromNumber(EISDIR);
  return std::nullopt;
}

// Gives an empty string when nothing is stored or the file system keeps no extended attributes,
// and both then read as Normal. On ERANGE the size is asked for with no buffer, one byte more is
// allotted, and the loop tries again, since the value can grow between the two calls.
Result<std::string> ReadStoredValue(const XattrTarget& target) {
  std::string stored(256, '\0');
  for (;;) {
    const ssize_t size = target.get(stored.data(), stored.size());
    if (size >= 0) {
      stored.resize(static_cast<std::size_t>(size));
      return stored;
    }
    if (errno == ENODATA || RefusesExtendedAttributes(errno)) return std::string();
    if (errno != ERANGE) return LastSystemError();
    const ssize_t needed = target.get(nullptr, 0);
    if (needed < 0) return LastSystemError();
    stored.assign(static_cast<std::size_t>(needed) + 1, '\0');
  }
}

SystemError Unreadable() { return {EINVAL, "its stored DOS attributes are unreadable"}; }

Result<std::uint32_t> ReadAttributes(const XattrTarget& target) {
  const auto stored = ReadStoredValue(target);
  if (!stored.ok()) return stored.error();
  if (stored.value().empty()) return kAttributeNormal;
  const auto attributes = ParseDosAttributes(stored.value());
  if (!attributes) return Unreadable();
  return *attributes;
}

MaybeError WriteAttributes(const XattrTarget& target, std::uint32_t wanted) {
  const auto stored = ReadStoredValue(target);
  if (!stored.ok()) return stored.error();
  // With nothing stored, only the settable bits are written; with a record, its other bits survive
  // through MergeSettable.
  std::uint32_t value = wanted & kSettableAttributes;
  if (!stored.value().empty()) {
    // A value that cannot be read is never overwritten: it may be a newer
    // server's record, whose other fields would be lost.
    const auto attributes = ParseDosAttributes(stored.value());
    if (!attributes) return Unreadable();
    value = MergeSettable(*attributes, wanted);
  }
  const auto replaced = ReplaceDosAttributes(stored.value(), value);
  // A refusal by ReplaceDosAttributes is reported like an unreadable record, and nothing is
  // written.
  if (!replaced) return Unreadable();
  const std::string& bytes = *replaced;
  if (target.set(bytes.data(), bytes.size()) == 0) return std::nullopt;
  // Where nothing can be stored, every file is Normal already.
  if (RefusesExtendedAttributes(errno) && value == kAttributeNormal) return std::nullopt;
  return LastSystemError();
}

// Closed when it goes out of scope; errno of a failed call survives the close.
struct OpenedFile {
  int fd = -1;
  ~OpenedFile() {
    if (fd < 0) return;
    const int saved = errno;
    ::close(fd);
    errno = saved;
  }
};

// A file named in a held folder, opened without following a link; one that
// more names link to is refused for writing, as its attributes are theirs too.
MaybeError OpenInFolder(const HeldFolder& folder, std::string_view name, bool writing, OpenedFile& file) {
  if (auto error = CheckNameInFolder(name)) return error;
  // The kind is then checked with fstat on this descriptor, so the checks describe the very file
  // that is touched. O_NOFOLLOW makes a final link fail with ELOOP. O_NONBLOCK keeps an open of a
  // FIFO from waiting.
  file.fd = openat(static_cast<int>(folder.native()), std::string(name).c_str(),
                   O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (file.fd < 0) return errno == ELOOP ? LinkRefused() : LastSystemError();
  struct stat info {};
  if (fstat(file.fd, &info) != 0) return LastSystemError();
  if (S_ISDIR(info.st_mode)) return ErrorFromNumber(EISDIR);
  // Only writing checks the link count. On any early return, the caller's OpenedFile closes the
  // descriptor.
  if (writing && info.st_nlink > 1) return SharedAttributes(info.st_nlink);
  return std::nullopt;
}

}  // namespace

Result<std::uint32_t> ReadFileAttributes(const std::string& path) {
  if (auto error = CheckKind(path, false)) return *error;
  return ReadAttributes(AtPath(path, false));
}
MaybeError WriteFileAttributes(const std::string& path, std::uint32_t attributes) {
  if (auto error = CheckKind(path, false)) return error;
  return WriteAttributes(AtPath(path, false), attributes);
}
Result<std::uint32_t> ReadFolderAttributes(const std::string& path) {
  if (auto error = CheckKind(path, true)) return *error;
  return ReadAttributes(AtPath(path, true));
}
MaybeError WriteFolderAttributes(const std::string& path, std::uint32_t attributes) {
  if (auto error = CheckKind(path, true)) return error;
  return WriteAttributes(AtPath(path, true), attributes);
}

Result<std::uint32_t> ReadFileAttributes(const HeldFolder& folder, std::string_view name) {
  OpenedFile file;
  if (auto error = OpenInFolder(folder, name, false, file)) return *error;
  return ReadAttributes(Opened(file.fd));
}
MaybeError WriteFileAttributes(const HeldFolder& folder, std::string_view name, std::uint32_t attributes) {
  OpenedFile file;
  if (auto error = OpenInFolder(folder, name, true, file)) return error;
  return WriteAttributes(Opened(file.fd), attributes);
}
Result<std::uint32_t> ReadFolderAttributes(const HeldFolder& folder) {
  // The held descriptor is used as it is and stays owned by the HeldFolder; no name check applies.
  return ReadAttributes(Opened(static_cast<int>(folder.native())));
}
MaybeError WriteFolderAttributes(const HeldFolder& folder, std::uint32_t attributes) {
  return WriteAttributes(Opened(static_cast<int>(folder.native())), attributes);
}

}  // namespace platform
