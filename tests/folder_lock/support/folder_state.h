#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace folder_lock::testing {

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
