#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrel_test {

// What separates a folder from its children in the paths the tests build: the
// system's own, so a path handed to a Windows call reads as one it made.
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// A fresh folder under the given parent (the system's temporary folder by
// default), removed with everything in it at the end of the test.
class TempFolder {
 public:
  explicit TempFolder(const std::string& parent = "");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // UTF-8, as the cores hand paths to the platform layer.
  const std::string& path() const { return path_; }
  std::string Child(std::string_view name) const { return path_ + kSeparator + std::string(name); }

 private:
  std::string path_;
};

// A UTF-8 path as the standard library's path, and back: on Windows a plain
// std::string would be read in the ANSI code page instead.
std::filesystem::path PathOf(const std::string& utf8);
std::string Utf8Of(const std::filesystem::path& path);

// Writes the bytes to the file, creating or truncating it; fails the test on error.
void PutFile(const std::string& path, std::string_view bytes);
// The file's bytes, or "" when it cannot be read.
std::string FileBytes(const std::string& path);

}  // namespace ostrel_test
