/*
 * Encodes a password into the byte pairs stored in the lock file, and decodes them back, using a
 * shift derived from a key. Each character becomes a decoy byte (its shifted code plus its
 * position) and a carrier byte (its shifted code alone); decoding reads only the carriers. Every
 * shifted value passes through 15-digit decimal text and is then rounded half to even, the same
 * way in both directions. FindPasswordProblem and DescribePasswordProblem use the same
 * per-character test to name the first character that cannot be stored.
 */
#include "folder_lock/password_codec.h"

#include <charconv>
#include <cmath>

#include "platform/ansi_codepage.h"

namespace folder_lock {
namespace {

constexpr double kLargestShift = 100.0;
constexpr int kSignificantDigits = 15;

// Nearest whole number; halfway values go to the even neighbour, whatever the
// floating-point rounding mode happens to be.
double RoundHalfEven(double x) {
  const double below = std::floor(x);
  const double fraction = x - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  // At exactly .5 the even neighbour wins: 2.5 gives 2, and 3.5 gives 4.
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// Writes the value as decimal text of 15 significant digits and reads it
// back, which is how stored lock files were computed.
double PassThroughDecimalText(double x) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::general, kSignificantDigits);
  double back = x;
  // If parsing fails, back keeps x, so the value passes through unchanged.
  std::from_chars(text, written.ptr, back);
  return back;
}

int CodeOf(char c) { return static_cast<unsigned char>(c); }

std::optional<char> CharFromCode(double code) {
  // The range is checked before the cast, so 256 or -1 gives no value instead of wrapping.
  if (code < 0.0 || code > 255.0) return std::nullopt;
  return static_cast<char>(static_cast<unsigned char>(code));
}

}  // namespace

double ShiftFromKey(std::string_view key) {
  double s = 0.0;
  for (char c : key) s += CodeOf(c);
  // The sum is divided until it is at most 100: by 3 when it rounds to an odd number, else by 4.
  // For example, a sum of 300 divides by 4 to 75.
  while (s > kLargestShift) {
    const double r = RoundHalfEven(s);
    s /= std::fmod(r, 2.0) != 0.0 ? 3.0 : 4.0;
  }
  return s;
}

std::optional<std::string> EncodePassword(std::string_view key, std::string_view password) {
  const double s = ShiftFromKey(key);
  std::string encoded;
  encoded.reserve(password.size() * 2);
  double position = 0.0;
  for (char c : password) {
    position += 1.0;
    const double v = PassThroughDecimalText(CodeOf(c) + s);
    // Positions count from 1, so the first decoy is the carrier's value plus 1 before rounding.
    const auto decoy = CharFromCode(RoundHalfEven(position + v));
    const auto carrier = CharFromCode(RoundHalfEven(v));
    if (!decoy || !carrier) return std::nullopt;
    encoded += *decoy;
    encoded += *carrier;
  }
  return encoded;
}

std::optional<std::string> DecodePassword(std::string_view key, std::string_view encoded) {
  const double s = ShiftFromKey(key);
  // round(L / 2) carriers, ties to even; a position past the end adds nothing.
  const auto pairs = static_cast<std::size_t>(RoundHalfEven(encoded.size() / 2.0));
  std::string password;
  // Carrier i sits at index 2i-1, the second byte of each pair; 5 bytes give round(2.5) = 2 pairs,
  // read at indices 1 and 3. The trailing odd byte and the decoys are never read.
  for (std::size_t i = 1; i <= pairs && 2 * i <= encoded.size(); ++i) {
    const double w = PassThroughDecimalText(CodeOf(encoded[2 * i - 1]) - s);
    const auto c = CharFromCode(RoundHalfEven(w));
    if (!c) return std::nullopt;
    password += *c;
  }
  return password;
}

namespace {

// The character at this position (from 1) encodes within a byte and decodes
// back to itself: the test EncodePassword and DecodePassword make for each pair.
bool CanStoreAt(double shift, char c, std::size_t position) {
  const double v = PassThroughDecimalText(CodeOf(c) + shift);
  const auto decoy = CharFromCode(RoundHalfEven(static_cast<double>(position) + v));
  const auto carrier = CharFromCode(RoundHalfEven(v));
  if (!decoy || !carrier) return false;
  // The carrier is decoded as DecodePassword would, so a character whose rounding does not return
  // to itself fails too.
  const auto back = CharFromCode(RoundHalfEven(PassThroughDecimalText(CodeOf(*carrier) - shift)));
  return back && *back == c;
}

// Past this, no character has room: every encoded code would exceed a byte.
constexpr std::size_t kLastPossiblePosition = 256;

}  // namespace

std::optional<PasswordProblem> FindPasswordProblem(std::string_view key, std::string_view password) {
  const double s = ShiftFromKey(key);
  for (std::size_t i = 0; i < password.size(); ++i) {
    if (CanStoreAt(s, password[i], i + 1)) continue;
    PasswordProblem problem{i + 1, static_cast<unsigned char>(password[i]), 0};
    // The count goes up from position 1 while the character still fits, stopping at the first
    // failure or at 256; last_position stays 0 when even position 1 fails.
    while (problem.last_position < kLastPossiblePosition && CanStoreAt(s, password[i], problem.last_position + 1)) {
      ++problem.last_position;
    }
    return problem;
  }
  return std::nullopt;
}

std::string DescribePasswordProblem(std::string_view key, std::string_view password) {
  const auto problem = FindPasswordProblem(key, password);
  if (!problem) return "the password can be stored";
  const char byte = static_cast<char>(problem->character);
  // The byte is shown converted from the ANSI code page, or as ? when conversion fails.
  const std::string shown = platform::AnsiToUtf8(std::string_view(&byte, 1)).value_or("?");
  const std::string code = std::to_string(problem->character);
  if (problem->last_position == 0) {
    int highest = 255;
    while (highest > 0 && !CanStoreAt(ShiftFromKey(key), static_cast<char>(highest), 1)) --highest;
    return "the character \"" + shown + "\" (code " + code +
           ") cannot be stored at any position: the lock file holds characters of code " + std::to_string(highest) +
           " at most, and lower ones the later they stand";
  }
  return "the character \"" + shown + "\" cannot be stored at position " + std::to_string(problem->position) +
         ": the later a character stands, the lower its code must be, and \"" + shown +
         "\" can stand at most at position " + std::to_string(problem->last_position) +
         ", so the password is too long for its characters";
}

bool CanStorePassword(std::string_view key, std::string_view password) {
  // Both directions must hold: the encoding stays within bytes, and its decode equals the
  // password.
  const auto encoded = EncodePassword(key, password);
  if (!encoded) return false;
  const auto decoded = DecodePassword(key, *encoded);
  return decoded && *decoded == password;
}

}  // namespace folder_lock
