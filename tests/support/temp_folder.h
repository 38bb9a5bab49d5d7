#pragma once

#include <string>
#include <string_view>

namespace ostrel_test {

// A fresh folder under the given parent (the system's temporary folder by
// default), removed with everything in it at the end of the test.
class TempFolder {
 public:
  explicit TempFolder(const std::string& parent = "");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string Child(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// Writes the bytes to the file, creating or truncating it; fails the test on error.
void PutFile(const std::string& path, std::string_view bytes);
// The file's bytes, or "" when it cannot be read.
std::string FileBytes(const std::string& path);

}  // namespace ostrel_test
