#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system_error.h"

namespace platform {

// A folder opened once, at the moment it was chosen, and reached through that
// handle ever after: renaming it, or putting another folder or a link at its
// path, does not change which folder is read and written. The files of
// whole_files.h, file_attributes.h and folder_names.h take it with a name in
// it (never a path: a name with a separator is refused).
//
// On Linux it is a descriptor opened with O_DIRECTORY | O_NOFOLLOW, and every
// call goes through it (openat, renameat, unlinkat, fgetxattr). On Windows it
// is a handle opened with FILE_FLAG_BACKUP_SEMANTICS that does not share its
// deletion, so that the folder cannot be renamed or removed while it is held
// and its path keeps naming it; the files in it are reached by that path.
class HeldFolder {
 public:
  // Opens the folder at the path. A link (a reparse point) in the folder's own
  // place is refused, not followed.
  static Result<HeldFolder> Open(const std::string& path);

  HeldFolder(HeldFolder&&) noexcept;
  HeldFolder& operator=(HeldFolder&&) noexcept;
  ~HeldFolder();

  // The path it was opened by, as given.
  const std::string& path() const { return path_; }

  // Nothing when the path still names this very folder; else why not (it was
  // moved, deleted, or another folder or a link stands there now).
  MaybeError CheckStillAtPath() const;

  // While a Hold lives, no other Hold of the same folder, in this process or
  // another, can be taken: taking one waits until the other ends. The system
  // ends it when its process dies. On a file system that keeps no locks (some
  // network mounts on Linux) it holds nothing.
  class Exclusive {
   public:
    Exclusive(Exclusive&&) noexcept;
    ~Exclusive();

   private:
    friend class HeldFolder;
    explicit Exclusive(std::intptr_t token) : token_(token) {}
    std::intptr_t token_;
  };
  Result<Exclusive> TakeExclusive() const;

  // For the platform layer: the descriptor (Linux) or handle (Windows).
  std::intptr_t native() const { return native_; }

 private:
  HeldFolder(std::intptr_t native, std::string path) : native_(native), path_(std::move(path)) {}
  void Close();

  // No descriptor, and no handle: INVALID_HANDLE_VALUE is -1 as well.
  static constexpr std::intptr_t kClosed = -1;

  std::intptr_t native_;
  std::string path_;
};

// Nothing when the name names an entry directly in a folder (no separator,
// not "." or ".."); else the error every call taking a held folder gives.
MaybeError CheckNameInFolder(std::string_view name);

#ifdef _WIN32
// The path of a name in the held folder, which its handle keeps in place.
std::string PathInHeldFolder(const HeldFolder& folder, std::string_view name);
#endif

}  // namespace platform
