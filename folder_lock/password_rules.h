// Which passwords selmor accepts: a new one to lock a folder with, and the one
// typed to unlock it. Each answer is the password's ANSI bytes, for the lock
// engine, or the refusal the dialog shows while it stays open.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "folder_lock/selmor_message.h"

namespace folder_lock {

// The shortest password a folder can be locked with, spaces counted, in UTF-16
// units as the password box counts them.
inline constexpr std::size_t kMinimumPasswordLength = 6;

struct PasswordCheck {
  std::optional<SelmorMessage> refusal;
  std::string ansi;  // the accepted password in the ANSI code page

  bool ok() const { return !refusal; }
};

// A new password and its confirmation as typed (UTF-8), refused in this order:
// shorter than kMinimumPasswordLength; a confirmation that differs, letter case
// counted; a character the ANSI code page lacks; a password the lock file
// cannot hold (the lock would be for good), each naming the character and its
// position.
PasswordCheck CheckNewPassword(std::string_view password, std::string_view confirmation);

// The password typed to unlock (UTF-8) against the encoded one the lock file
// holds: refused unless they are the same password, letter case counted. A
// typed character the code page lacks cannot be part of the stored password.
PasswordCheck CheckUnlockPassword(std::string_view stored_encoded, std::string_view typed);

// Why the password (UTF-8) has no form in the ANSI code page: its first
// character that the code page lacks, and its position from 1.
std::string DescribeOutsideCodePage(std::string_view password);

}  // namespace folder_lock
