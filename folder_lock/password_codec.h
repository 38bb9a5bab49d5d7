#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace folder_lock {

// The key every caller passes; a different key would make existing lock files
// unreadable.
inline constexpr std::string_view kPasswordKey = "Brovn518094";

// Texts are bytes in the ANSI code page (Windows-1252), one byte per character.
//
// Gives no value when a decoy or carrier code would fall outside 0-255: such a
// password cannot be written one byte per character.
std::optional<std::string> EncodePassword(std::string_view key, std::string_view password);
// Gives no value when a carrier decodes outside 0-255, which only a damaged
// lock file can hold.
std::optional<std::string> DecodePassword(std::string_view key, std::string_view encoded);

// True when the password encodes and decodes back to itself, so that the
// stored lock can be opened with it again.
bool CanStorePassword(std::string_view key, std::string_view password);

// Why a password cannot be stored: its first character that cannot stand
// where it stands. Each character's encoded code must stay within a byte, and
// that code grows with the character's code and its position (with today's
// key, roughly: code plus position at most 203).
struct PasswordProblem {
  std::size_t position = 0;       // of the character, from 1
  unsigned char character = 0;    // its byte in the ANSI code page
  std::size_t last_position = 0;  // the farthest it could stand; 0: nowhere
};
// No value when the password can be stored.
std::optional<PasswordProblem> FindPasswordProblem(std::string_view key, std::string_view password);
// The problem as a clause for a message, naming the character (in UTF-8), its
// position and the farthest position it could stand at, or its code when it
// can stand nowhere.
std::string DescribePasswordProblem(std::string_view key, std::string_view password);

// The shift derived from the key, exposed for tests of the codec's arithmetic.
double ShiftFromKey(std::string_view key);

}  // namespace folder_lock
