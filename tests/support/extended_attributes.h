#pragma once

#include <string>

namespace ostrel_test {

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

}  // namespace ostrel_test
