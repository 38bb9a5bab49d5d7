#pragma once

#include <string>

namespace site_filter_test {

// Sets or clears a file flag (FS_*_FL, as chattr does). False where the file
// system or the user's rights do not allow it.
bool SetFileFlag(const std::string& path, int flag, bool on);

// The file's flags, or -1 where the file system keeps none.
int FileFlags(const std::string& path);

// Sets or clears the immutable flag, which refuses writes even to root.
bool SetImmutable(const std::string& path, bool on);

// A file even root may not change while the object lives.
class ImmutableFile {
 public:
  explicit ImmutableFile(std::string path) : path_(std::move(path)), set_(SetImmutable(path_, true)) {}
  ~ImmutableFile() {
    if (set_) SetImmutable(path_, false);
  }
  ImmutableFile(const ImmutableFile&) = delete;
  ImmutableFile& operator=(const ImmutableFile&) = delete;
  bool set() const { return set_; }

 private:
  std::string path_;
  bool set_;
};

}  // namespace site_filter_test
