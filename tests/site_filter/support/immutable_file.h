#pragma once

#include <string>

namespace site_filter_test {

// Sets or clears the immutable flag, which refuses writes even to root.
// False where the file system or the user's rights do not allow it.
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
