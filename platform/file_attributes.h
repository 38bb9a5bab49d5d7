#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_attribute_record.h"
#include "platform/system_error.h"

namespace platform {

// The DOS attribute bits of a file or folder.
inline constexpr std::uint32_t kAttributeNormal = 0;
inline constexpr std::uint32_t kAttributeReadOnly = 1;
inline constexpr std::uint32_t kAttributeHidden = 2;
inline constexpr std::uint32_t kAttributeSystem = 4;
inline constexpr std::uint32_t kAttributeArchive = 32;
// Writing attributes replaces these and keeps every other bit.
inline constexpr std::uint32_t kSettableAttributes =
    kAttributeReadOnly | kAttributeHidden | kAttributeSystem | kAttributeArchive;

// True when the two agree in every settable bit.
inline bool SameSettableAttributes(std::uint32_t a, std::uint32_t b) {
  return (a & kSettableAttributes) == (b & kSettableAttributes);
}

// On Linux the attributes live in this extended attribute, where file servers
// and compatibility layers keep them too, so a Windows client of a shared
// folder sees them. Permissions are never touched. Its forms are read and
// written by dos_attribute_record.h: a value is written back in the form it
// had (a Samba record keeps its version and its other fields), and where none
// was stored the text form is written. A value that cannot be read (a damaged
// record, an unknown version) is refused, for reading and writing alike, and
// left as it is.
inline constexpr const char* kDosAttributeName = "user.DOSATTRIB";

// A file's attributes. A symbolic link is never followed: it is refused, as
// is a folder. A file that has no stored attributes is Normal.
Result<std::uint32_t> ReadFileAttributes(const std::string& path);
MaybeError WriteFileAttributes(const std::string& path, std::uint32_t attributes);

// A folder's attributes; a path that names no folder is refused.
Result<std::uint32_t> ReadFolderAttributes(const std::string& path);
MaybeError WriteFolderAttributes(const std::string& path, std::uint32_t attributes);

// The same for a file named in a held folder and for the held folder itself,
// reached through its handle. A file that more than one name links to has its
// attributes read but never written: they are the other names' too.
class HeldFolder;
Result<std::uint32_t> ReadFileAttributes(const HeldFolder& folder, std::string_view name);
MaybeError WriteFileAttributes(const HeldFolder& folder, std::string_view name, std::uint32_t attributes);
Result<std::uint32_t> ReadFolderAttributes(const HeldFolder& folder);
MaybeError WriteFolderAttributes(const HeldFolder& folder, std::uint32_t attributes);

// Why the attributes of a file with this many links are not written.
SystemError SharedAttributes(std::uint64_t links);

}  // namespace platform
