// Which passwords selmor accepts, and the refusals its dialogs tell instead.
#include "folder_lock/password_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "folder_lock/password_codec.h"
#include "platform/ansi_codepage.h"
#include "support/selmor_message_print.h"

namespace folder_lock {
namespace {

using Id = SelmorMessageId;

// Password refusals carry no path, so the expected message has an empty path and, for most ids, an
// empty reason; equality then checks id, path and reason together.
SelmorMessage Refusal(Id id, std::string reason = "") { return {id, "", std::move(reason)}; }

// Each row feeds a password and its confirmation to CheckNewPassword and expects either one
// refusal or acceptance with the lock file's bytes. The second row shows the order of the rules: a
// five-character password whose confirmation differs is refused for its length, not for the
// confirmation.
TEST(CheckNewPassword, RefusesInOrderAndAcceptsWhatTheLockFileHolds) {
  const struct {
    std::string password, confirmation;
    // Empty when the password is to be accepted.
    std::optional<SelmorMessage> refusal;
    // What check.ansi must hold: the password in code-page bytes when accepted, and empty after
    // every refusal.
    std::string ansi;
  } cases[] = {
      {"ab de", "ab de", Refusal(Id::kPasswordTooShort), ""},  // five characters, the space counted
      {"ab de", "xy", Refusal(Id::kPasswordTooShort), ""},
      // Counted as UTF-16 units: two characters beyond U+FFFF are four.
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", Refusal(Id::kPasswordTooShort), ""},
      {"Secret", "secret", Refusal(Id::kConfirmationDiffers), ""},  // confirmation in another letter case
      {"secret", "secret ", Refusal(Id::kConfirmationDiffers), ""},
      // not in Windows-1252
      {"z\xD0\xB4\xD1\x80\xD0\xB0\xD0\xB2\xD1\x81\xD1\x82\xD0\xB2\xD1\x83\xD0\xB9",
       "z\xD0\xB4\xD1\x80\xD0\xB0\xD0\xB2\xD1\x81\xD1\x82\xD0\xB2\xD1\x83\xD0\xB9",
       Refusal(Id::kUnstorablePassword,
               "the character \"\xD0\xB4\" at position 2 is not one of the Windows-1252 "
               "characters that the lock file holds"),
       ""},
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
       Refusal(Id::kUnstorablePassword,
               "the character \"\xF0\x9F\x98\x80\" at position 1 is not one of the "
               "Windows-1252 characters that the lock file holds"),
       ""},
      // in it, but too high a code
      {"\xC3\xA9"
       "clair",
       "\xC3\xA9"
       "clair",
       Refusal(Id::kUnstorablePassword,
               "the character \"\xC3\xA9\" (code 233) cannot be stored at any position: the "
               "lock file holds characters of code 202 at most, and lower ones the later "
               "they stand"),
       ""},
      // too long for its characters
      {std::string(107, 'a'), std::string(107, 'a'),
       Refusal(Id::kUnstorablePassword,
               "the character \"a\" cannot be stored at position 107: the later a character "
               "stands, the lower its code must be, and \"a\" can stand at most at position "
               "106, so the password is too long for its characters"),
       ""},
      {std::string(77, 'a') + "~", std::string(77, 'a') + "~",
       Refusal(Id::kUnstorablePassword,
               "the character \"~\" cannot be stored at position 78: the later a character "
               "stands, the lower its code must be, and \"~\" can stand at most at position "
               "77, so the password is too long for its characters"),
       ""},
      // Six characters with spaces pass the length rule.
      {"  ab  ", "  ab  ", std::nullopt, "  ab  "},
      {"pass word", "pass word", std::nullopt, "pass word"},
      {"\xC2\xA3"
       "secret",
       "\xC2\xA3"
       "secret",
       std::nullopt,
       "\xA3"
       "secret"},  // in its ANSI byte
  };
  for (const auto& c : cases) {
    const PasswordCheck check = CheckNewPassword(c.password, c.confirmation);
    // Streaming the password after the expectation names the failing row in the test output.
    EXPECT_EQ(check.refusal, c.refusal) << c.password;
    // Refused rows expect empty bytes, so a refusal must not leave a partial encoding behind.
    EXPECT_EQ(check.ansi, c.ansi) << c.password;
  }
}

// Typed passwords are compared with a stored value made by EncodePassword; the rows show that
// letter case and a trailing space count, that an empty entry is refused, and that a typed
// character outside the code page does not match a stored '?'.
TEST(CheckUnlockPassword, AcceptsOnlyTheStoredPassword) {
  // Dereferenced directly, so the test relies on this password encoding without error.
  const std::string stored = *EncodePassword(kPasswordKey, "right one");
  const struct {
    std::string stored, typed;
    // Whether the typed text must be taken for the stored password.
    bool accepted;
  } cases[] = {
      {stored, "right one", true},
      {stored, "wrong one", false},
      {stored, "Right one", false},  // letter case counted
      {stored, "right one ", false},
      {stored, "", false},
      {*EncodePassword(kPasswordKey,
                       "\xA3"
                       "secret"),
       "\xC2\xA3"
       "secret",
       true},
      {*EncodePassword(kPasswordKey, "caf?s!"), "caf\xD0\xB4s!", false},  // a character the code page lacks
      {"\x01\x01", "anything", false},                                    // a lock file that does not decode
  };
  for (const auto& c : cases) {
    const PasswordCheck check = CheckUnlockPassword(c.stored, c.typed);
    if (c.accepted) {
      EXPECT_EQ(check.refusal, std::nullopt) << c.typed;
      // An accepted check hands back the stored password in code-page bytes, so a password typed
      // in UTF-8 matches one stored as its single-byte code-page form.
      EXPECT_EQ(*DecodePassword(kPasswordKey, c.stored), check.ansi) << c.typed;
    } else {
      // Every refusal, including a stored value that does not decode, gives the same
      // kInvalidPassword with no reason, so the message never says which case it was.
      EXPECT_EQ(check.refusal, Refusal(Id::kInvalidPassword)) << c.typed;
      EXPECT_EQ(check.ansi, "") << c.typed;
    }
  }
}

// The refusal names the code page the check used, the system's on Windows;
// the Windows tests run this again under Windows-1251.
TEST(OutsideTheCodePage, NamesTheSystemsCodePage) {
  // When the environment names a code page, the run first asserts the system uses it; a value atoi
  // cannot read becomes 0 and fails the assertion, so a misconfigured run stops here instead of
  // checking the wrong row.
  if (const char* expected = std::getenv("OSTREL_ANSI_CODE_PAGE")) {
    ASSERT_EQ(platform::AnsiCodePage(), static_cast<unsigned>(std::atoi(expected)));
  }
  const struct {
    unsigned code_page;
    std::string password, reason;
  } cases[] = {
      {1252, "z\xD0\xB4zzzz",
       "the character \"\xD0\xB4\" at position 2 is not one of the Windows-1252 characters that the lock file holds"},
      {1251,
       "secret\xC3\xA9"
       "1",
       "the character \"\xC3\xA9\" at position 7 is not one of the Windows-1251 characters that the lock file holds"},
  };
  // Without this flag a code page with no row would run no expectation and pass.
  bool checked = false;
  for (const auto& c : cases) {
    // Only the row for the system's code page applies, since which characters the lock file can
    // hold depends on it.
    if (c.code_page != platform::AnsiCodePage()) continue;
    checked = true;
    // The password is its own confirmation, so the confirmation rule cannot be the one that
    // refuses.
    EXPECT_EQ(CheckNewPassword(c.password, c.password).refusal, Refusal(Id::kUnstorablePassword, c.reason));
  }
  // Names the code page that lacked a row.
  EXPECT_TRUE(checked) << "no row for code page " << platform::AnsiCodePage();
}

}  // namespace
}  // namespace folder_lock
