/*
 * Holds a chosen folder from the choice to the end of its lock or unlock. The constructor refuses
 * by path, then opens the folder, takes it exclusively, and finishes any cut-short work. It then
 * decides the choice and snapshots the lock file and kept copy. At OK, LockOrUnlock holds the
 * folder again, recovers again and compares against that snapshot before running the engine.
 */
#include "folder_lock/held_choice.h"

#include "folder_lock/held_folder_files.h"
#include "folder_lock/lock_engine.h"
#include "folder_lock/lock_files.h"
#include "folder_lock/lock_recovery.h"
#include "folder_lock/selmor_lock.h"

namespace folder_lock {
namespace {

// A read error counts as absent, so Look cannot fail; it records only what it could read.
std::optional<std::string> BytesOf(const platform::Result<std::string>& read) {
  if (!read.ok()) return std::nullopt;
  return read.value();
}

}  // namespace

FilesOfFolder FilesThroughHandle() {
  return [](const platform::HeldFolder& folder) { return std::make_unique<HeldFolderFiles>(folder); };
}

HeldChoice::HeldChoice(FileSystem& paths, int direction, ChosenFolder chosen, const NameReader& read_name,
                       const FilesOfFolder& files_of)
    : direction_(direction), chosen_(std::move(chosen)) {
  // Path rules come first, so a refused path is never opened.
  if (auto refused = RefusePath(paths, direction, chosen_, read_name)) {
    choice_ = std::move(*refused);
    return;
  }
  auto opened = platform::HeldFolder::Open(chosen_.bytes);
  if (!opened.ok()) {
    choice_.refusal = Message(SelmorMessageId::kCannotOpenFolder, opened.error().reason);
    return;
  }
  folder_ = std::make_unique<platform::HeldFolder>(std::move(opened.value()));
  // files_ reaches the folder only through folder_, which therefore must be set first.
  files_ = files_of(*folder_);
  auto hold = folder_->TakeExclusive();
  if (!hold.ok()) {
    choice_.refusal = Message(SelmorMessageId::kCannotOpenFolder, hold.error().reason);
    return;
  }
  // Recovery comes before the choice, so the choice judges the folder as a finished lock or unlock
  // left it.
  if (auto refusal = Recover()) {
    choice_.refusal = std::move(refusal);
    return;
  }
  choice_ = ChooseFolderState(*files_, direction, chosen_);
  // The snapshot is taken only for a taken choice; ChangedMeanwhile compares against it at OK.
  if (choice_.taken) seen_ = Look();
}

SelmorMessage HeldChoice::Message(SelmorMessageId id, std::string reason) const {
  return {id, chosen_.text, std::move(reason)};
}

HeldChoice::Seen HeldChoice::Look() {
  Seen seen;
  seen.locked = files_->FileExists(PathInFolder(chosen_.bytes, kLockFileName));
  seen.lock_file = BytesOf(files_->ReadFile(PathInFolder(chosen_.bytes, kLockFileName)));
  seen.kept_copy = BytesOf(files_->ReadFile(PathInFolder(chosen_.bytes, kKeptDesktopIniName)));
  return seen;
}

std::optional<SelmorMessage> HeldChoice::Recover() {
  const LockOutcome outcome = RecoverFolder(*files_, chosen_.bytes);
  if (outcome.ok()) return std::nullopt;
  const LockFailure& failure = *outcome.failure;
  return Message(SelmorMessageId::kNotRecovered, failure.path + ": " + failure.error.reason + ".");
}

// The folder as it is now, against what the choice saw.
std::optional<SelmorMessage> HeldChoice::ChangedMeanwhile() {
  const Seen now = Look();
  if (direction_ == kLockDirection) {
    if (now.locked) return Message(SelmorMessageId::kLockedMeanwhile);
    // A kept copy on the way to being locked would block the engine, so its full path is named for
    // the user.
    if (now.kept_copy) {
      return SelmorMessage{SelmorMessageId::kKeptCopyInTheWay, PathInFolder(chosen_.text, kKeptDesktopIniName), ""};
    }
    return std::nullopt;
  }
  if (!now.locked) return Message(SelmorMessageId::kAlreadyUnlocked);
  // Any change to the lock file or kept copy, for example a relock with another password,
  // invalidates the Pwd the dialog checked against.
  if (now != seen_) return Message(SelmorMessageId::kRelockedMeanwhile);
  return std::nullopt;
}

SelmorMessage HeldChoice::LockOrUnlock(std::string_view ansi_password) {
  // Also covers a HeldChoice whose constructor stopped before the folder was opened or taken.
  if (!folder_ || !choice_.taken) return Message(SelmorMessageId::kFolderReplaced);
  if (folder_->CheckStillAtPath()) return Message(SelmorMessageId::kFolderReplaced);
  // Taken again at OK, since the choice and the OK can be far apart in time.
  auto hold = folder_->TakeExclusive();
  if (!hold.ok()) return Message(SelmorMessageId::kCannotOpenFolder, hold.error().reason);
  // Order matters: finishing cut-short work first lets ChangedMeanwhile judge the settled state.
  if (auto refusal = Recover()) return *refusal;
  if (auto refusal = ChangedMeanwhile()) return *refusal;
  if (auto failure = RunSelmorLock(*files_, chosen_, direction_, ansi_password)) return *failure;
  return Message(direction_ == kLockDirection ? SelmorMessageId::kLocked : SelmorMessageId::kUnlocked);
}

}  // namespace folder_lock
