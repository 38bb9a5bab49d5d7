// Which folder selmor takes from the folder chooser, before any password is
// asked: the refusals of the lock and unlock buttons, in the order they are told.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "folder_lock/file_system.h"
#include "folder_lock/selmor_message.h"

namespace folder_lock {

// The chooser's answer: the folder's path as the chooser writes it (UTF-8),
// and the bytes the file system names it by (the window's toolkit encodes the
// one into the other).
struct ChosenFolder {
  std::string text;
  std::string bytes;
};

// How the window's toolkit reads a file name's bytes as text (UTF-8), as its
// chooser does: a name that is not valid UTF-8 reads with U+FFFD in place of
// its bytes, so that two names can read the same.
using NameReader = std::function<std::string(std::string_view name)>;

struct FolderChoice {
  bool taken = false;
  // Why the folder is not taken; none for an empty answer, which chose nothing.
  std::optional<SelmorMessage> refusal;
  // When unlocking: the encoded password the folder's lock file holds.
  std::string stored_password;
};

// The chooser's path as selmor takes it: on Windows, whose names cannot end
// in a space, without the spaces around it; elsewhere, where a name may hold
// them, byte for byte.
std::string FolderAsChosen(std::string path);

// Whether the folder to lock (kLockDirection) or unlock (kUnlockDirection)
// is refused for its path, in this order; an empty answer chose nothing and
// gives a choice with neither. `paths` lists the folder's parent.
// - a path of 3 characters or fewer (counted as UTF-16 units, as the windows
//   count them): a drive root, or on this system the root folder;
// - a path whose text does not read back from its bytes, or, when it holds
//   U+FFFD, whose name reads as no name in its parent, as more than one, or as
//   one with other bytes: the text names no folder, or another one.
std::optional<FolderChoice> RefusePath(FileSystem& paths, int direction, const ChosenFolder& chosen,
                                       const NameReader& read_name);

// Takes the folder or refuses it for what it holds, in this order:
// - locking a folder that holds a lock file, or unlocking one that does not;
// - locking a folder that holds a .kclck-desktop.ini, which the lock would
//   refuse to overwrite (told before the password is asked);
// - unlocking a folder whose lock file cannot be read, is empty, or holds a
//   password that decodes to nothing: every lock selmor writes holds one of
//   six characters or more, so such a file is damaged.
FolderChoice ChooseFolderState(FileSystem& files, int direction, const ChosenFolder& chosen);

}  // namespace folder_lock
