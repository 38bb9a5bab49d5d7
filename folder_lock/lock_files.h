#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "folder_lock/file_system.h"

namespace folder_lock {

inline constexpr std::string_view kDesktopIniName = "Desktop.ini";
inline constexpr std::string_view kLockFileName = "kclck.ini";
// Where locking keeps a Desktop.ini the folder had before, to put it back at unlock.
inline constexpr std::string_view kKeptDesktopIniName = ".kclck-desktop.ini";

// The class identifier written after "CLSID=" for a lock action 1 to 6; any
// other action gives the empty text.
std::string_view ClassIdForAction(int lock_action);

// The two files of a locked folder, byte for byte, lines ended by CR LF.
std::string DesktopIniBytes(int lock_action);
std::string LockFileBytes(std::string_view encoded_password);

// True for Desktop.ini under any spelling: where names are case-sensitive,
// desktop.ini or DESKTOP.INI is the folder's Desktop.ini all the same, for
// Windows clients.
bool IsDesktopIniName(std::string_view name);

// The kept Desktop.ini: a first line with its attributes, then its bytes as they were.
using KeptDesktopIni = FileContent;
std::string KeptDesktopIniBytes(const KeptDesktopIni& kept);
std::optional<KeptDesktopIni> ParseKeptDesktopIni(std::string_view stored);

// The folder's path joined with a file name by the platform's separator.
std::string PathInFolder(std::string_view folder, std::string_view name);

}  // namespace folder_lock
