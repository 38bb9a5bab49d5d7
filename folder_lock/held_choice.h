// The folder the user chose, held from the choice to the end of its lock or
// unlock: what a window (or its presenter) asks at the choice and at OK.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "folder_lock/file_system.h"
#include "folder_lock/folder_choice.h"
#include "folder_lock/selmor_message.h"
#include "platform/held_folder.h"

namespace folder_lock {

// The file system the engine reaches a held folder through.
using FilesOfFolder = std::function<std::unique_ptr<FileSystem>(const platform::HeldFolder&)>;
// Through the folder's handle (HeldFolderFiles): what selmor uses.
FilesOfFolder FilesThroughHandle();

class HeldChoice {
 public:
  // The chooser's answer for the pressed button (kLockDirection or
  // kUnlockDirection): refused for its path (`paths` lists its parent), else
  // opened and held, a lock or unlock of it that was cut short finished or
  // rolled back, then taken or refused for what it holds (folder_choice.h).
  // A folder that cannot be opened, or is a link, is refused.
  HeldChoice(FileSystem& paths, int direction, ChosenFolder chosen, const NameReader& read_name,
             const FilesOfFolder& files_of = FilesThroughHandle());

  const FolderChoice& choice() const { return choice_; }
  const ChosenFolder& chosen() const { return chosen_; }

  // At OK, with the accepted password (ANSI bytes): locks or unlocks the held
  // folder, holding it exclusively against every other selmor, and says what
  // came of it: kLocked or kUnlocked, or why nothing was changed (the path no
  // longer names the folder; another window locked or unlocked it, or locked
  // it again, meanwhile), or the engine's failure.
  SelmorMessage LockOrUnlock(std::string_view ansi_password);

 private:
  // What the choice rests on: the lock file and the kept copy, as they are.
  struct Seen {
    bool locked = false;
    std::optional<std::string> lock_file, kept_copy;
    bool operator==(const Seen&) const = default;
  };
  Seen Look();
  std::optional<SelmorMessage> Recover();
  std::optional<SelmorMessage> ChangedMeanwhile();
  SelmorMessage Message(SelmorMessageId id, std::string reason = "") const;

  int direction_;
  ChosenFolder chosen_;
  std::unique_ptr<platform::HeldFolder> folder_;  // files_ keeps its address
  std::unique_ptr<FileSystem> files_;
  FolderChoice choice_;
  Seen seen_;
};

}  // namespace folder_lock
