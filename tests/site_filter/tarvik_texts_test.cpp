// What tarvik tells when a write fails on Linux: the helper's failures, and
// how to gain the rights it lacks.
#include "site_filter/tarvik_texts.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace site_filter {
namespace {

// Case-sensitive substring test, used so that the expected parts need not match whole messages.
bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each case pairs a helper status and reason with a part the text must hold. Status -1 carries the
// start failure's reason, 126 means no password was given, 127 names the authorisation refusal,
// and 4 and 9 pass the helper's reason or status through.
TEST(TarvikTexts, HelperFailuresSayWhy) {
  const struct {
    int helper_status;
    const char* reason;
    const char* part;
  } cases[] = {
      {-1, "No such file or directory", "tidak dapat dijalankan (No such file or directory)"},
      {126, "", "kata sandi administrator tidak diberikan"},
      {127, "Not authorized", "tidak mengizinkan Tarvik mengubahnya (Not authorized)"},
      {4, "Could not write /etc/hosts while reading the file: it is not a regular file.",
       "oleh pembantunya: Could not write /etc/hosts while reading the file: it is not a regular file"},
      {9, "", "oleh pembantunya: status 9"},
  };
  for (const auto& c : cases) {
    WriteResult result;
    result.error = WriteError::kHelperFailed;
    result.path = "/etc/hosts";
    result.helper_status = c.helper_status;
    result.reason = c.reason;
    const std::string text = WriteFailedText(result).text;
    EXPECT_TRUE(Holds(text, c.part)) << text;
    // A helper failure means the rights were already sought, so the text gives no advice to rerun
    // with sudo.
    EXPECT_FALSE(Holds(text, "sudo")) << text;
    // Said once, at the end, whatever the reason.
    EXPECT_EQ(text.find("tidak diubah"), text.rfind("tidak diubah")) << text;
    EXPECT_TRUE(Holds(text, "Berkas hosts tidak diubah.")) << text;
  }
}

// A missing converter is a fault of the system, not of the name: the text says
// so and carries the loader's own words, which name the library.
TEST(TarvikTexts, AMissingConverterIsNamed) {
  // A refused item whose error is kNoConverter must quote the full loader message, library name
  // included.
  WriteResult result;
  result.error = WriteError::kRefusedItem;
  result.item_error = ItemError::kNoConverter;
  result.message =
      "International names cannot be converted on this system: libidn2.so.0: cannot open shared "
      "object file: No such file or directory (on Debian: sudo apt-get install libidn2-0).";
  const std::string text = RefusedNameText("fa\u00df.de", result).text;
  EXPECT_TRUE(Holds(text, "pustaka pengubahnya tidak dapat dimuat")) << text;
  EXPECT_TRUE(Holds(text, result.message)) << text;
  // With kNoAsciiForm the same message is not quoted, so the library name does not appear.
  result.item_error = ItemError::kNoAsciiForm;
  EXPECT_FALSE(Holds(RefusedNameText("fa\u00df.de", result).text, "libidn2")) << text;
}

// kNoElevation with a missing program: the text names the write failure with its reason, the
// missing program and an install command for it.
TEST(TarvikTexts, NoWayToAskForRightsNamesWhatIsMissing) {
  WriteResult result;
  result.error = WriteError::kNoElevation;
  result.path = "/etc/hosts";
  result.error_number = EACCES;
  result.reason = "Permission denied";
  result.missing = "/usr/bin/pkexec";
  result.elevation = Elevation::kNoPkexec;
  const std::string text = WriteFailedText(result).text;
  EXPECT_TRUE(Holds(text, "/etc/hosts tidak dapat ditulis: Permission denied")) << text;
  EXPECT_TRUE(Holds(text, "/usr/bin/pkexec tidak terpasang")) << text;
  EXPECT_TRUE(Holds(text, "sudo apt-get install pkexec")) << text;
}

// Only EACCES, EPERM and EROFS count as missing rights and get the advice to run with sudo. ENOSPC
// gets only the path and the reason.
TEST(TarvikTexts, MissingRightsTellHowToRunWithThem) {
  const struct {
    int error_number;
    bool tells_how;
  } cases[] = {
      {EACCES, true},
      {EPERM, true},
      {EROFS, true},
      {ENOSPC, false},
  };
  for (const auto& c : cases) {
    WriteResult result;
    result.error = WriteError::kFileFailed;
    result.path = "/etc/hosts";
    result.error_number = c.error_number;
    result.reason = "the system's reason";
    const forms::MessageText message = WriteFailedText(result);
    // The title is fixed whatever the error.
    EXPECT_EQ(message.title, "Ostrel Utilities");
    EXPECT_TRUE(Holds(message.text, "/etc/hosts"));
    EXPECT_TRUE(Holds(message.text, "the system's reason"));
    EXPECT_EQ(Holds(message.text, "sudo tarvik"), c.tells_how) << c.error_number;
  }
}

}  // namespace
}  // namespace site_filter
