// Inside the platform layer: what a replaced file keeps beyond its owner and
// mode (its file flags, extended attributes and POSIX ACLs), and the flags
// that forbid replacing it at all.
#pragma once

#include <string>

#include "platform/whole_files.h"

namespace platform {

// An immutable or append-only file is refused: its owner marked it so that
// nothing rewrites it, root included.
FileOutcome RefuseUnchangeableFile(int fd);

// Gives the still empty temporary file the old file's flags (some, such as
// no copy-on-write, take only on an empty file). Where the file system keeps
// no flags, there are none to keep.
FileOutcome KeepFlags(int old_fd, int temporary_fd);

// Copies every extended attribute this user can read (user.*, security.*,
// trusted.* for root, and the ACL in system.posix_acl_access), and drops an
// ACL the temporary file inherited from its folder that the old file lacks.
FileOutcome KeepExtendedAttributes(int old_fd, int temporary_fd);

}  // namespace platform
