// What a lock or unlock records in the folder before it changes anything, so
// that one cut short (the program killed, the machine off) is finished or
// rolled back by the next lock or unlock of the folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace folder_lock {

inline constexpr std::string_view kJournalName = ".kclck-journal";

struct LockJournal {
  bool locking = true;
  std::uint32_t folder_attributes = 0;  // the folder's, before the change
  bool hide_folder = false;
  // The folder's Desktop.ini under its own spelling; empty when it had none.
  std::string desktop_ini;
  // Unlocking: whether the folder held a kept copy of its own Desktop.ini.
  bool kept_copy = false;

  bool operator==(const LockJournal&) const = default;
};

// Lines ended by CR LF: a heading, then "name=value" in a fixed order.
std::string JournalBytes(const LockJournal& journal);
// No value for anything but what JournalBytes writes.
std::optional<LockJournal> ParseJournal(std::string_view stored);

// True for the name of a temporary file that replacing one of selmor's files
// makes beside it and that a kill can leave behind (the lock file's holds
// the encoded password).
bool IsLeftTemporary(std::string_view name);

}  // namespace folder_lock
