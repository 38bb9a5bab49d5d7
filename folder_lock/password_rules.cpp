/*
 * Turns typed passwords (UTF-8) into the ANSI bytes the lock engine takes, or into a refusal to
 * show. CheckNewPassword runs its tests in a fixed order and stops at the first that fails; only
 * the last two look at the code page and the password codec. CheckUnlockPassword decodes the
 * stored password and compares bytes. Refused and Accepted build the two shapes of PasswordCheck:
 * a refusal leaves ansi empty, and an acceptance leaves refusal unset, so ok() is true.
 */
#include "folder_lock/password_rules.h"

#include "folder_lock/password_codec.h"
#include "platform/ansi_codepage.h"
#include "platform/utf8_text.h"

namespace folder_lock {
namespace {

// The refusal never carries a path, and reason stays empty unless the caller gives one.
PasswordCheck Refused(SelmorMessageId id, std::string reason = "") {
  PasswordCheck check;
  check.refusal = SelmorMessage{id, "", std::move(reason)};
  return check;
}

PasswordCheck Accepted(std::string ansi) {
  PasswordCheck check;
  check.ansi = std::move(ansi);
  return check;
}

}  // namespace

// Converts each UTF-8 character on its own and names the first that fails, counting characters
// rather than bytes from 1: a three-character password failing only at its last character gives
// position 3.
std::string DescribeOutsideCodePage(std::string_view password) {
  int position = 0;
  for (const std::string_view character : platform::Utf8Characters(password)) {
    ++position;
    if (platform::Utf8ToAnsi(character)) continue;
    return "the character \"" + std::string(character) + "\" at position " + std::to_string(position) +
           " is not one of the " + platform::AnsiCodePageName() + " characters that the lock file holds";
  }
  // Reached only when every character converts on its own but the whole password did not.
  return "it holds characters that the lock file cannot hold";
}

PasswordCheck CheckNewPassword(std::string_view password, std::string_view confirmation) {
  // Length is counted in UTF-16 units, so a character outside the Basic Multilingual Plane counts
  // as two.
  if (platform::Utf16Length(password) < kMinimumPasswordLength) return Refused(SelmorMessageId::kPasswordTooShort);
  if (password != confirmation) return Refused(SelmorMessageId::kConfirmationDiffers);
  // The lock file holds one byte per character: a password it cannot hold
  // would lock the folder for good.
  const std::optional<std::string> ansi = platform::Utf8ToAnsi(password);
  if (!ansi) return Refused(SelmorMessageId::kUnstorablePassword, DescribeOutsideCodePage(password));
  // Even a password that has ANSI bytes can be one the codec cannot store under kPasswordKey; the
  // codec's own description becomes the reason.
  if (!CanStorePassword(kPasswordKey, *ansi)) {
    return Refused(SelmorMessageId::kUnstorablePassword, DescribePasswordProblem(kPasswordKey, *ansi));
  }
  return Accepted(*ansi);
}

PasswordCheck CheckUnlockPassword(std::string_view stored_encoded, std::string_view typed) {
  const std::optional<std::string> stored = DecodePassword(kPasswordKey, stored_encoded);
  const std::optional<std::string> ansi = platform::Utf8ToAnsi(typed);
  // A stored password that will not decode, a typed one with no ANSI form, and a byte mismatch all
  // give the same kInvalidPassword, so the message does not tell them apart.
  if (!stored || !ansi || *stored != *ansi) return Refused(SelmorMessageId::kInvalidPassword);
  return Accepted(*ansi);
}

}  // namespace folder_lock
