#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace folder_lock::testing {

// A fresh folder under the given parent (the system's temporary folder by
// default), removed with everything in it at the end of the test.
class TempFolder {
 public:
  explicit TempFolder(const std::string& parent = "");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string Child(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes the bytes to the file, creating or truncating it; fails the test on error.
void PutFile(const std::string& path, const std::string& bytes);
std::string FileBytes(const std::string& path);
// The raw text of the file's or folder's user.DOSATTRIB, or "" when it has none.
std::string StoredAttributeText(const std::string& path);

// A folder on a file system that refuses user extended attributes: the one
// named by OSTREL_NO_XATTR_DIR, /dev/shm when it refuses them, or, for root, a
// ramfs mounted in a mount namespace private to this test program. Empty when
// there is none; the test then skips with the reason below.
std::string FolderWithoutExtendedAttributes();
inline constexpr const char* kNoFolderWithoutExtendedAttributes =
    "needs a file system without user extended attributes: set OSTREL_NO_XATTR_DIR to a folder on one, "
    "or run as root so that a private ramfs can be mounted";

// What a folder holds, for comparing before and after: each entry's bytes (a
// link's target), its kind and attributes, and the folder's own attributes.
struct FolderState {
  struct Entry {
    char kind = '?';  // 'f' file, 'l' link, 'd' folder
    std::string bytes;
    std::uint32_t attributes = 0;
    bool operator==(const Entry&) const = default;
  };
  std::map<std::string, Entry> entries;
  std::uint32_t attributes = 0;
  bool operator==(const FolderState&) const = default;
};
FolderState CaptureFolder(const std::string& path);
std::string Describe(const FolderState& state);

}  // namespace folder_lock::testing
