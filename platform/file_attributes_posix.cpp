#include "platform/file_attributes.h"

#include <cerrno>

#include <sys/stat.h>
#include <sys/xattr.h>

namespace platform {

namespace {

std::uint32_t MergeSettable(std::uint32_t stored, std::uint32_t wanted) {
  return (stored & ~kSettableAttributes) | (wanted & kSettableAttributes);
}

struct XattrCalls {
  ssize_t (*get)(const char*, const char*, void*, size_t);
  int (*set)(const char*, const char*, const void*, size_t, int);
};
constexpr XattrCalls kFollowing{getxattr, setxattr};
constexpr XattrCalls kNotFollowing{lgetxattr, lsetxattr};

bool RefusesExtendedAttributes(int number) { return number == ENOTSUP || number == EOPNOTSUPP; }

// Checks what the path names before touching it; a link is refused, not followed.
MaybeError CheckKind(const std::string& path, bool folder) {
  struct stat info {};
  const int result = folder ? stat(path.c_str(), &info) : lstat(path.c_str(), &info);
  if (result != 0) return LastSystemError();
  if (folder && !S_ISDIR(info.st_mode)) return ErrorFromNumber(ENOTDIR);
  if (!folder && S_ISLNK(info.st_mode)) return SystemError{ELOOP, "a symbolic link, which is never followed"};
  if (!folder && S_ISDIR(info.st_mode)) return ErrorFromNumber(EISDIR);
  return std::nullopt;
}

Result<std::string> ReadStoredValue(const std::string& path, const XattrCalls& calls) {
  std::string stored(256, '\0');
  for (;;) {
    const ssize_t size = calls.get(path.c_str(), kDosAttributeName, stored.data(), stored.size());
    if (size >= 0) {
      stored.resize(static_cast<std::size_t>(size));
      return stored;
    }
    if (errno == ENODATA || RefusesExtendedAttributes(errno)) return std::string();
    if (errno != ERANGE) return LastSystemError();
    const ssize_t needed = calls.get(path.c_str(), kDosAttributeName, nullptr, 0);
    if (needed < 0) return LastSystemError();
    stored.assign(static_cast<std::size_t>(needed) + 1, '\0');
  }
}

SystemError Unreadable() { return {EINVAL, "its stored DOS attributes are unreadable"}; }

Result<std::uint32_t> ReadAttributes(const std::string& path, bool folder) {
  if (auto error = CheckKind(path, folder)) return *error;
  const auto stored = ReadStoredValue(path, folder ? kFollowing : kNotFollowing);
  if (!stored.ok()) return stored.error();
  if (stored.value().empty()) return kAttributeNormal;
  const auto attributes = ParseDosAttributes(stored.value());
  if (!attributes) return Unreadable();
  return *attributes;
}

MaybeError WriteAttributes(const std::string& path, std::uint32_t wanted, bool folder) {
  if (auto error = CheckKind(path, folder)) return *error;
  const XattrCalls& calls = folder ? kFollowing : kNotFollowing;
  const auto stored = ReadStoredValue(path, calls);
  if (!stored.ok()) return stored.error();
  std::uint32_t value = wanted & kSettableAttributes;
  if (!stored.value().empty()) {
    // A value that cannot be read is never overwritten: it may be a newer
    // server's record, whose other fields would be lost.
    const auto attributes = ParseDosAttributes(stored.value());
    if (!attributes) return Unreadable();
    value = MergeSettable(*attributes, wanted);
  }
  const auto replaced = ReplaceDosAttributes(stored.value(), value);
  if (!replaced) return Unreadable();
  const std::string& bytes = *replaced;
  if (calls.set(path.c_str(), kDosAttributeName, bytes.data(), bytes.size(), 0) == 0) return std::nullopt;
  // Where nothing can be stored, every file is Normal already.
  if (RefusesExtendedAttributes(errno) && value == kAttributeNormal) return std::nullopt;
  return LastSystemError();
}

}  // namespace

Result<std::uint32_t> ReadFileAttributes(const std::string& path) { return ReadAttributes(path, false); }
MaybeError WriteFileAttributes(const std::string& path, std::uint32_t attributes) {
  return WriteAttributes(path, attributes, false);
}
Result<std::uint32_t> ReadFolderAttributes(const std::string& path) { return ReadAttributes(path, true); }
MaybeError WriteFolderAttributes(const std::string& path, std::uint32_t attributes) {
  return WriteAttributes(path, attributes, true);
}

}  // namespace platform
