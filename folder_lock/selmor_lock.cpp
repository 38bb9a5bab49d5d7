/*
 * Runs LockFolder with selmor's fixed lock action and with hiding off, then turns a failure into
 * the message to show. The id is one of four, chosen by direction and by whether the engine undid
 * its steps.
 */
#include "folder_lock/selmor_lock.h"

#include "folder_lock/lock_engine.h"

namespace folder_lock {

std::optional<SelmorMessage> RunSelmorLock(FileSystem& files, const ChosenFolder& folder, int direction,
                                           std::string_view ansi_password) {
  const LockOutcome outcome =
      LockFolder(files, folder.bytes, direction, ansi_password, kSelmorLockAction, /*hide_folder=*/false);
  if (outcome.ok()) return std::nullopt;
  const bool locking = direction == kLockDirection;
  const bool undone = outcome.failure->undone;
  // For example, a failed unlock whose steps were undone gives kUnlockFailed, and one not undone
  // gives kUnlockFailedHalfway.
  const SelmorMessageId id = locking
                                 ? (undone ? SelmorMessageId::kLockFailed : SelmorMessageId::kLockFailedHalfway)
                                 : (undone ? SelmorMessageId::kUnlockFailed : SelmorMessageId::kUnlockFailedHalfway);
  // The path shown is the chooser's text of the folder, not its bytes.
  return SelmorMessage{id, folder.text, DescribeFailure(*outcome.failure)};
}

}  // namespace folder_lock
