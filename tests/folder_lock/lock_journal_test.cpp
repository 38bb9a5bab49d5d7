/*
 * Checks the journal that records a lock or unlock operation, and the recognition of temporary
 * files that interrupted writes leave behind. The journal is a header line followed by five
 * key=value lines in a fixed order, each ending in CRLF. ParseJournal must return exactly what
 * JournalBytes wrote, and no value for any variation of that text.
 */
#include "folder_lock/lock_journal.h"

#include <gtest/gtest.h>

namespace folder_lock {
namespace {

TEST(LockJournal, ReadsBackWhatItWritesAndNothingElse) {
  const LockJournal journals[] = {
      {true, 0x10, false, "", false},
      {true, 0x35, true, "desktop.ini", false},
      {false, 0x14, false, "Desktop.ini", true},
  };
  for (const LockJournal& journal : journals) EXPECT_EQ(ParseJournal(JournalBytes(journal)), journal);
  EXPECT_EQ(JournalBytes({false, 0x14, false, "Desktop.ini", true}),
            "selmor journal 1\r\noperation=unlock\r\nfolder=0x14\r\nhide=0\r\ndesktop=Desktop.ini\r\nkept=1\r\n");

  const std::string whole = JournalBytes(journals[1]);
  // The fourth case swaps the 16-byte header for another version. The others each break one rule:
  // a cut-off end, a value or operation outside the accepted set, keys out of order, or an extra
  // line after the last.
  const std::string damaged[] = {
      "",
      whole.substr(0, whole.size() - 1),  // the last line cut short
      whole.substr(0, whole.size() - 8),
      "selmor journal 2" + whole.substr(16),
      "selmor journal 1\r\noperation=move\r\nfolder=0x10\r\nhide=0\r\ndesktop=\r\nkept=0\r\n",
      "selmor journal 1\r\noperation=lock\r\nfolder=ten\r\nhide=0\r\ndesktop=\r\nkept=0\r\n",
      "selmor journal 1\r\noperation=lock\r\nfolder=0x10\r\nhide=yes\r\ndesktop=\r\nkept=0\r\n",
      "selmor journal 1\r\nfolder=0x10\r\noperation=lock\r\nhide=0\r\ndesktop=\r\nkept=0\r\n",
      whole + "more=1\r\n",
  };
  for (const std::string& bytes : damaged) EXPECT_EQ(ParseJournal(bytes), std::nullopt) << bytes;
}

// A name counts only as a dot, one of the program's own file names, ".tmp-" and exactly 16
// lowercase hex digits. The desktop.ini name matches in any letter case.
TEST(LockJournal, TellsTheTemporaryFilesOfSelmorsOwnFiles) {
  const struct {
    const char* name;
    bool left;
  } cases[] = {
      {".kclck.ini.tmp-0123456789abcdef", true},
      {".Desktop.ini.tmp-fedcba9876543210", true},
      {".DESKTOP.INI.tmp-fedcba9876543210", true},
      {"..kclck-desktop.ini.tmp-0000000000000000", true},
      {"..kclck-journal.tmp-0000000000000000", true},
      {".kclck.ini.tmp-0123456789abcde", false},   // a digit short
      {".kclck.ini.tmp-0123456789ABCDEF", false},  // not as the writer spells them
      {".notes.txt.tmp-0123456789abcdef", false},  // the user's
      {"kclck.ini.tmp-0123456789abcdef", false},
      {".kclck.ini.bak-0123456789abcdef", false},
      {"kclck.ini", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLeftTemporary(c.name), c.left) << c.name;
}

}  // namespace
}  // namespace folder_lock
