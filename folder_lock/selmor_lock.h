// The lock selmor runs on the chosen folder once its password is accepted.
#pragma once

#include <optional>
#include <string_view>

#include "folder_lock/file_system.h"
#include "folder_lock/folder_choice.h"
#include "folder_lock/selmor_message.h"

namespace folder_lock {

// selmor locks with lock action 6 and never hides the folder.
inline constexpr int kSelmorLockAction = 6;

// Locks (kLockDirection) or unlocks (kUnlockDirection) the folder with the
// accepted password (ANSI bytes). Nothing when it succeeded; else the failure
// to show: what failed and why, and whether the folder was put back.
std::optional<SelmorMessage> RunSelmorLock(FileSystem& files, const ChosenFolder& folder, int direction,
                                           std::string_view ansi_password);

}  // namespace folder_lock
