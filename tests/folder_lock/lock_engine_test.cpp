/*
 * Tests LockFolder, which locks a folder by writing a Desktop.ini and a kclck.ini holding the
 * encoded password and by setting folder attributes, and unlocks it by putting back what the lock
 * changed. Each test builds a temporary folder, runs LockFolder against either RealFileSystem or a
 * FaultyFileSystem that fails chosen calls, and compares CaptureFolder snapshots and attribute
 * text with what is expected. StoreAttributes and AttributeText hide the platform difference: on
 * Linux attributes are the raw text of the user.DOSATTRIB extended attribute, while on Windows
 * they go through the platform layer. Unlock tests always lock the folder first through the same
 * file system.
 */
#include "folder_lock/lock_engine.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>

#include "folder_lock/lock_files.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/real_file_system.h"
#include "platform/file_attributes.h"
#include "support/faulty_file_system.h"
#include "support/folder_state.h"
#include "tests/support/temp_folder.h"
#ifndef _WIN32
#include "tests/support/extended_attributes.h"
#endif

namespace folder_lock {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::kSeparator;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;
using testing::CaptureFolder;
using testing::Describe;
using testing::FaultyFileSystem;
using testing::FolderState;
using testing::kDenied;
using testing::kIoError;
using testing::Operation;

// The one password every lock here uses; the Unlock helper passes an empty password and still
// succeeds, so the engine's unlock does not ask for it.
constexpr const char* kPassword = "secret password";
// Lines end in CRLF; the kept copy is expected to hold the attribute text on its first line, then
// these bytes unchanged.
const std::string kEarlierDesktopIni = "[.ShellClassInfo]\r\nIconResource=folder.ico,0\r\n";

// How each system words the failures the tests make, as messages quote them.
#ifdef _WIN32
const std::string kIoErrorReason = platform::ErrorFromNumber(kIoError).reason;
// Compared by number and by reason, because ReportsAMissingFolder expects the reason quoted inside
// the failure message.
const platform::SystemError kNotFound = platform::NotFoundError();
#else
// Must match the system's wording for kIoError, since AFailedStepIsReportedAndUndone and
// SaysWhenTheFolderCouldNotBePutBack compare it with the reason in each failure.
const std::string kIoErrorReason = "Input/output error";
// ReportsAMissingFolder checks both parts: the number against the failure's error and the reason
// inside the message text.
const platform::SystemError kNotFound{ENOENT, "No such file or directory"};
#endif

#ifdef _WIN32
// Windows keeps attributes in the file system itself, so they are set and read
// through the platform layer, in the text form Linux stores them in. Every
// file has Archive there (Wine adds it to each file whose attributes it sets,
// Windows to each file written), so a file's Archive bit tells nothing and is
// left out, and a file left with none of the other bits reads as one that has
// nothing stored. Wine keeps only Hidden and System on a folder (Read-only
// and Archive are dropped as they are set), and adds Directory.
constexpr std::uint32_t kFileBits = platform::kSettableAttributes & ~platform::kAttributeArchive;
// Folders compare only these two bits, so a case's Read-only or Archive on a folder never makes
// the Windows run differ from the Linux one.
constexpr std::uint32_t kFolderBits = platform::kAttributeHidden | platform::kAttributeSystem;

// Folders and files have separate read and write calls in the platform layer; this choice routes
// each helper to the right pair.
bool IsFolder(const std::string& path) { return std::filesystem::is_directory(ostrel_test::PathOf(path)); }

// Files compare everything settable except Archive.
std::uint32_t ComparedBits(const std::string& path) { return IsFolder(path) ? kFolderBits : kFileBits; }

// Takes the same text form the Linux branch stores, so both branches can share the test tables.
void StoreAttributes(const std::string& path, const std::string& text) {
  const auto attributes = platform::ParseDosAttributes(text);
  // An ASSERT here returns only from this helper; the test records a fatal failure but goes on
  // running.
  ASSERT_TRUE(attributes) << text;
  const auto error = IsFolder(path) ? platform::WriteFolderAttributes(path, *attributes)
                                    : platform::WriteFileAttributes(path, *attributes);
  ASSERT_FALSE(error) << path << ": " << error->reason;
}

// Gives text rather than failing, so an unreadable attribute shows up as a mismatch carrying its
// reason.
std::string AttributeText(const std::string& path) {
  const auto attributes = IsFolder(path) ? platform::ReadFolderAttributes(path) : platform::ReadFileAttributes(path);
  if (!attributes.ok()) return "unreadable: " + attributes.error().reason;
  const std::uint32_t bits = attributes.value() & ComparedBits(path);
  // A file with no compared bits reads as "", as a Linux file with no stored record does; a folder
  // is always formatted, even when no bits remain.
  return bits == 0 && !IsFolder(path) ? "" : platform::FormatDosAttributes(bits);
}
#else
void StoreAttributes(const std::string& path, const std::string& text) {
  // The l-form sets the attribute on a link itself without following it, and the bytes are stored
  // as given with no terminating NUL, so binary records pass through unchanged as well as text.
  ASSERT_EQ(lsetxattr(path.c_str(), "user.DOSATTRIB", text.data(), text.size(), 0), 0) << path;
}

// On Linux this reads the stored extended attribute back as raw text.
std::string AttributeText(const std::string& path) { return ostrel_test::StoredAttributeText(path); }
#endif

// The text a folder's attributes, stored as given, read back as.
std::string FolderAttributeText(const char* stored) {
#ifdef _WIN32
  // Parses what a case stored and keeps only the folder bits, so the expected text matches what
  // AttributeText reads on Windows.
  return platform::FormatDosAttributes(*platform::ParseDosAttributes(stored) & kFolderBits);
#else
  // Linux keeps the text exactly as stored, so it reads back unchanged.
  return stored;
#endif
}

// A folder with a file of its own and, if asked, a Desktop.ini of its own
// with Read-only + Archive set.
void PrepareFolder(const TempFolder& folder, bool with_desktop_ini) {
  // Every prepared folder holds this file, and several tests check it is the only entry left after
  // an unlock.
  PutFile(folder.Child("notes.txt"), "keep me");
  if (!with_desktop_ini) return;
  PutFile(folder.Child("Desktop.ini"), kEarlierDesktopIni);
  // Read-only + Archive, so locking must keep and restore bits a user set.
  StoreAttributes(folder.Child("Desktop.ini"), "0x21");
}

// Action 6 is the one DesktopIniBytes(6) is compared against elsewhere; hide defaults to off.
LockOutcome Lock(FileSystem& files, const TempFolder& folder, bool hide = false) {
  return LockFolder(files, folder.path(), kLockDirection, kPassword, 6, hide);
}

LockOutcome Unlock(FileSystem& files, const TempFolder& folder) {
  // Hide is passed as false, so this helper only fits folders locked without hiding;
  // UnlockClearsOnlyTheBitsTheLockSet calls LockFolder directly to pass the case's hide.
  return LockFolder(files, folder.path(), kUnlockDirection, "", 6, false);
}

// Gives "" on success, so streaming it into an assertion adds nothing unless the outcome failed.
std::string Why(const LockOutcome& outcome) { return outcome.ok() ? "" : DescribeFailure(*outcome.failure); }

TEST(LockFolder, WritesTheExactFilesAndAttributes) {
  struct Case {
    bool hide;
    int action;
    std::string password;
    const char* folder_attributes;
  };
  // The 106-character password is the longest accepted: 107 is refused in
  // DoesNothingForOtherDirectionsAndRefusesUnstorablePasswords.
  const Case cases[] = {
      {false, 6, kPassword, "0x4"},
      {true, 6, "abcdef", "0x6"},
      {false, 0, std::string(106, 'a'), "0x4"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    RealFileSystem files;
    const auto outcome = LockFolder(files, folder.path(), kLockDirection, c.password, c.action, c.hide);
    ASSERT_TRUE(outcome.ok()) << Why(outcome);
    EXPECT_EQ(FileBytes(folder.Child("Desktop.ini")), DesktopIniBytes(c.action));
    // The Desktop.ini gets the same attributes whether or not the folder is hidden; only the
    // folder's own bits differ between rows.
    EXPECT_EQ(AttributeText(folder.Child("Desktop.ini")), "0x6");
    const std::string lock_file = FileBytes(folder.Child("kclck.ini"));
    EXPECT_EQ(lock_file, *EncodePassword(kPasswordKey, c.password) + "\r\n");
    // Each password character becomes two encoded characters, plus CRLF: the 106-character row
    // gives 214 bytes.
    EXPECT_EQ(lock_file.size(), 2 * c.password.size() + 2);
    EXPECT_EQ(AttributeText(folder.Child("kclck.ini")), "");  // as created
    EXPECT_EQ(AttributeText(folder.path()), c.folder_attributes);
    // Only Desktop.ini and kclck.ini remain: with no earlier Desktop.ini there is no kept copy,
    // and no journal stays after a lock succeeds.
    EXPECT_EQ(CaptureFolder(folder.path()).entries.size(), 2u);
  }
}

// Unlocking clears System, and Hidden when the lock set it: the folder's own
// bits stay, and so does one set while it was locked.
TEST(LockFolder, UnlockClearsOnlyTheBitsTheLockSet) {
  struct Case {
    const char* before;
    bool hide;
    const char* locked;
    // Written over the locked folder's attributes before unlocking, as a client could.
    const char* set_while_locked;  // or nullptr
    const char* after;
  };
  // Each row is the folder's own bits, then what locking shows, then what unlocking leaves.
  const Case cases[] = {
      {nullptr, false, "0x4", nullptr, "0x0"}, {"0x21", false, "0x25", nullptr, "0x21"},  // Read-only + Archive
      {"0x2", false, "0x6", nullptr, "0x2"},                                              // its own Hidden
      {"0x21", true, "0x27", nullptr, "0x21"},                                            // Hidden set by the lock
      {nullptr, false, "0x4", "0x25", "0x21"},  // a client set Read-only + Archive
  };
  for (const auto& c : cases) {
    const std::string row = std::string(c.before ? c.before : "none") + (c.hide ? ", hidden" : "");
    TempFolder folder;
    PrepareFolder(folder, false);
    // With no own bits stored, the folder starts with no attribute record at all.
    if (c.before) StoreAttributes(folder.path(), c.before);
    RealFileSystem files;
    ASSERT_TRUE(Lock(files, folder, c.hide).ok()) << row;
    EXPECT_EQ(AttributeText(folder.path()), FolderAttributeText(c.locked)) << row;
    if (c.set_while_locked) StoreAttributes(folder.path(), c.set_while_locked);
    // Hide is passed as the lock used it, since unlocking clears Hidden only when this flag says
    // the lock set it.
    const auto outcome = LockFolder(files, folder.path(), kUnlockDirection, "", 6, c.hide);
    ASSERT_TRUE(outcome.ok()) << row << ": " << Why(outcome);
    EXPECT_EQ(AttributeText(folder.path()), FolderAttributeText(c.after)) << row;
    const FolderState after = CaptureFolder(folder.path());
    // Desktop.ini and kclck.ini are both gone; only notes.txt is left.
    ASSERT_EQ(after.entries.size(), 1u) << row;
    EXPECT_EQ(after.entries.at("notes.txt").bytes, "keep me");
  }
}

#ifndef _WIN32  // Windows keeps no attribute records: the file system holds the bits.
// Turns each pair of hex digits into one byte; a trailing odd digit is dropped because the loop
// needs both digits of a pair.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// Samba 4.17's record (version 5) with the given attribute word and the
// creation time 0x01dd8a7862681272.
std::string SambaRecord(const char* word_hex) {
  // Wraps the given word between a fixed prefix and a fixed suffix; word_hex must be eight digits
  // for a whole record, and fewer digits give a short record.
  return FromHex(std::string("000005000500000011000000") + word_hex + "72126862788add01");
}

// A folder a Windows client made on a share, locked, changed by the client
// (Read-only on the folder, Archive on Desktop.ini), then unlocked: Samba's
// records are read, kept in their version, and the creation time never changes.
TEST(LockFolder, SambaRecordsAreReadAndKept) {
  TempFolder folder;
  PrepareFolder(folder, false);
  // The record is stored as the folder's raw extended attribute, in the binary form rather than as
  // text.
  StoreAttributes(folder.path(), SambaRecord("10000000"));  // Directory
  RealFileSystem files;
  auto outcome = Lock(files, folder);
  ASSERT_TRUE(outcome.ok()) << Why(outcome);
  // The lock writes its bit back in the same record form, leaving the header and time bytes as
  // they were.
  EXPECT_EQ(AttributeText(folder.path()), SambaRecord("14000000"));  // Directory + System

  StoreAttributes(folder.path(), SambaRecord("15000000"));
  // The client's changes while locked: the folder record gains Read-only, and Desktop.ini gets a
  // record of its own.
  StoreAttributes(folder.Child("Desktop.ini"), SambaRecord("26000000"));
  outcome = Unlock(files, folder);
  ASSERT_TRUE(outcome.ok()) << Why(outcome);
  // Unlocking clears only the lock's bit from the record, leaving the client's Read-only and the
  // same time bytes.
  EXPECT_EQ(AttributeText(folder.path()), SambaRecord("11000000"));  // Directory + Read-only
  EXPECT_EQ(CaptureFolder(folder.path()).entries.size(), 1u);
}

TEST(LockFolder, ADamagedRecordOrAnUnknownVersionIsRefusedAndUndone) {
  // The first record is cut short by a four-digit word; the second differs from SambaRecord only
  // in its leading header bytes.
  const std::string records[] = {SambaRecord("1000"), FromHex("00000600060000001100000010000000"
                                                              "72126862788add01")};
  for (const auto& record : records) {
    TempFolder folder;
    PrepareFolder(folder, true);
    StoreAttributes(folder.path(), record);
    const FolderState before = CaptureFolder(folder.path());
    RealFileSystem files;
    const auto outcome = Lock(files, folder);
    ASSERT_FALSE(outcome.ok());
    // Refused at the first step, before anything in the folder is written.
    EXPECT_EQ(outcome.failure->step, LockStep::kReadFolderAttributes);
    EXPECT_EQ(DescribeFailure(*outcome.failure), "Could not read the attributes of the folder (" + folder.path() +
                                                     "): its stored DOS attributes are unreadable.");
    EXPECT_EQ(CaptureFolder(folder.path()), before);
    // The bad record is left byte for byte as it was.
    EXPECT_EQ(AttributeText(folder.path()), record);

    // Locked before the record was damaged: the unlock is refused the same way.
    StoreAttributes(folder.path(), "0x0");
    ASSERT_TRUE(Lock(files, folder).ok());
    StoreAttributes(folder.Child("Desktop.ini"), record);
    const FolderState locked = CaptureFolder(folder.path());
    const auto unlocked = Unlock(files, folder);
    ASSERT_FALSE(unlocked.ok());
    // The unlock stops at putting Desktop.ini back and reports that what it had done was undone,
    // leaving the locked folder intact.
    EXPECT_EQ(unlocked.failure->step, LockStep::kRestoreDesktopIni);
    EXPECT_TRUE(unlocked.failure->undone);
    EXPECT_EQ(CaptureFolder(folder.path()), locked) << Describe(CaptureFolder(folder.path()));
  }
}
#endif

// Where names are case-sensitive, any spelling of Desktop.ini is the one a
// Windows client sees: it is replaced, not doubled, and put back.
TEST(LockFolder, AnySpellingOfDesktopIniIsTheFoldersOwn) {
  // Each spelling is made on its own, so a case-sensitive file system holds just that one name.
  for (const std::string name : {"desktop.ini", "DESKTOP.INI", "Desktop.INI"}) {
    TempFolder folder;
    PutFile(folder.Child("notes.txt"), "keep me");
    PutFile(folder.Child(name), kEarlierDesktopIni);
    StoreAttributes(folder.Child(name), "0x21");
    const FolderState before = CaptureFolder(folder.path());
    RealFileSystem files;
    ASSERT_TRUE(Lock(files, folder).ok()) << name;
    const FolderState locked = CaptureFolder(folder.path());
    // notes.txt, the lock's Desktop.ini under the user's spelling, kclck.ini and the kept copy.
    EXPECT_EQ(locked.entries.size(), 4u) << name << "\n" << Describe(locked);
    // The lock writes over the existing spelling instead of adding a second name.
    EXPECT_EQ(locked.entries.count("Desktop.ini"), 0u) << name;
    EXPECT_EQ(FileBytes(folder.Child(name)), DesktopIniBytes(6)) << name;
    EXPECT_EQ(AttributeText(folder.Child(name)), "0x6") << name;
    // The kept copy starts with the original's attribute text, then its bytes.
    EXPECT_EQ(FileBytes(folder.Child(".kclck-desktop.ini")), "0x21\r\n" + kEarlierDesktopIni) << name;
    const auto outcome = Unlock(files, folder);
    ASSERT_TRUE(outcome.ok()) << name << ": " << Why(outcome);
    EXPECT_EQ(CaptureFolder(folder.path()), before) << name << "\n" << Describe(CaptureFolder(folder.path()));
  }
}

#ifndef _WIN32  // Windows names ignore case: no second spelling can stand beside Desktop.ini.
TEST(LockFolder, TwoSpellingsOfDesktopIniAreRefused) {
  TempFolder folder;
  PrepareFolder(folder, true);
  PutFile(folder.Child("desktop.ini"), "[other]\r\n");
  const FolderState before = CaptureFolder(folder.path());
  RealFileSystem files;
  const auto outcome = Lock(files, folder);
  ASSERT_FALSE(outcome.ok());
  // Both names are found while looking for Desktop.ini, so the lock stops with EEXIST before
  // writing anything.
  EXPECT_EQ(outcome.failure->step, LockStep::kFindDesktopIni);
  EXPECT_EQ(outcome.failure->error.number, EEXIST);
  EXPECT_EQ(DescribeFailure(*outcome.failure),
            "Could not look for the folder's Desktop.ini (" + folder.path() +
                "): it holds Desktop.ini under more than one spelling (Desktop.ini, desktop.ini), and a Windows "
                "client sees only one of them; keep one and try again.");
  EXPECT_EQ(CaptureFolder(folder.path()), before);
}
#endif

// The file that keeps an earlier Desktop.ini may be the user's own: locking
// never overwrites or deletes it.
TEST(LockFolder, AFileNamedLikeTheKeptCopyIsNeverOverwritten) {
  // Even with no Desktop.ini to keep, a file holding the kept copy's name stops the lock.
  for (const bool earlier_desktop_ini : {false, true}) {
    TempFolder folder;
    PrepareFolder(folder, earlier_desktop_ini);
    PutFile(folder.Child(".kclck-desktop.ini"), "the user's own");
    const FolderState before = CaptureFolder(folder.path());
    RealFileSystem files;
    const auto outcome = Lock(files, folder);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure->step, LockStep::kKeepDesktopIni);
    EXPECT_EQ(outcome.failure->error.number, EEXIST);
    // The failure is reported as undone and the folder snapshot equals the one taken before.
    EXPECT_TRUE(outcome.failure->undone);
    EXPECT_EQ(DescribeFailure(*outcome.failure),
              "Could not keep a copy of the folder's Desktop.ini (" + folder.Child(".kclck-desktop.ini") +
                  "): a file of this name is already there, and selmor would keep the folder's Desktop.ini under "
                  "this name; move or rename that file, then lock again.");
    EXPECT_EQ(CaptureFolder(folder.path()), before);
  }
}

TEST(LockFolder, KeepsAnEarlierDesktopIniAndPutsItBack) {
  TempFolder folder;
  PrepareFolder(folder, true);
  const FolderState before = CaptureFolder(folder.path());
  RealFileSystem files;
  ASSERT_TRUE(Lock(files, folder).ok());
  EXPECT_EQ(FileBytes(folder.Child("Desktop.ini")), DesktopIniBytes(6));
  EXPECT_EQ(FileBytes(folder.Child(".kclck-desktop.ini")), "0x21\r\n" + kEarlierDesktopIni);
  // The copy itself is only Hidden; the original's own bits are kept in its first line, not on the
  // file.
  EXPECT_EQ(AttributeText(folder.Child(".kclck-desktop.ini")), "0x2");
  const auto outcome = Unlock(files, folder);
  ASSERT_TRUE(outcome.ok()) << Why(outcome);
  EXPECT_EQ(CaptureFolder(folder.path()), before) << Describe(CaptureFolder(folder.path()));
}

TEST(LockFolder, DoesNothingForOtherDirectionsAndRefusesUnstorablePasswords) {
  TempFolder folder;
  PrepareFolder(folder, true);
  const FolderState before = CaptureFolder(folder.path());
  RealFileSystem files;
  // Directions other than lock and unlock report success and touch nothing, as the final snapshot
  // shows.
  EXPECT_TRUE(LockFolder(files, folder.path(), 2, kPassword, 6, false).ok());
  EXPECT_TRUE(LockFolder(files, folder.path(), -1, kPassword, 6, false).ok());
  // One password has a non-ASCII byte and one is a character past the longest accepted; both are
  // refused before any change.
  for (const std::string& password : {std::string("caf\xE9 au lait"), std::string(107, 'a')}) {
    const auto outcome = LockFolder(files, folder.path(), kLockDirection, password, 6, false);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure->step, LockStep::kCheckPassword);
  }
  EXPECT_EQ(CaptureFolder(folder.path()), before);
}

TEST(LockFolder, ReportsAMissingFolder) {
  TempFolder parent;
  RealFileSystem files;
  for (const int direction : {kLockDirection, kUnlockDirection}) {
    // Both directions fail at their first step with the system's not-found error.
    const auto outcome = LockFolder(files, parent.Child("gone"), direction, kPassword, 6, false);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure->step, LockStep::kReadFolderAttributes);
    EXPECT_EQ(outcome.failure->error.number, kNotFound.number);
    EXPECT_EQ(DescribeFailure(*outcome.failure),
              "Could not read the attributes of the folder (" + parent.Child("gone") + "): " + kNotFound.reason + ".");
  }
  // Nothing was created in place of the missing folder.
  EXPECT_TRUE(CaptureFolder(parent.path()).entries.empty());
}

#ifndef _WIN32  // Wine makes no symbolic links.
TEST(LockFolder, NeverFollowsALinkNamedLikeALockFile) {
  struct Case {
    std::string link_name;
    int direction;
    LockStep step;
  };
  const Case cases[] = {
      {"Desktop.ini", kLockDirection, LockStep::kKeepDesktopIni},
      {"kclck.ini", kLockDirection, LockStep::kWriteLockFile},
      {"Desktop.ini", kUnlockDirection, LockStep::kRestoreDesktopIni},
      {"kclck.ini", kUnlockDirection, LockStep::kDeleteLockFile},
  };
  for (const auto& c : cases) {
    TempFolder outside, folder;
    RealFileSystem files;
    PutFile(outside.Child("target"), "not yours");
    if (c.direction == kUnlockDirection) {
      ASSERT_TRUE(Lock(files, folder).ok());
      // For unlocks the real file the lock made is removed first, so the link stands where the
      // unlock will act.
      ASSERT_EQ(unlink(folder.Child(c.link_name).c_str()), 0);
    }
    ASSERT_EQ(symlink(outside.Child("target").c_str(), folder.Child(c.link_name).c_str()), 0);
    const FolderState before = CaptureFolder(folder.path());
    const auto outcome = LockFolder(files, folder.path(), c.direction, kPassword, 6, false);
    ASSERT_FALSE(outcome.ok()) << c.link_name;
    EXPECT_EQ(outcome.failure->step, c.step) << c.link_name;
    // The link is never followed: the call fails with ELOOP at the step that would use that name.
    EXPECT_EQ(outcome.failure->error.number, ELOOP) << c.link_name;
    EXPECT_EQ(CaptureFolder(folder.path()), before) << c.link_name << "\n" << Describe(CaptureFolder(folder.path()));
    EXPECT_EQ(FileBytes(outside.Child("target")), "not yours");
    // The link's target gains no content and no attribute record.
    EXPECT_EQ(AttributeText(outside.Child("target")), "");
  }
}
#endif

// Each row makes one call of the file system fail and names the step that
// must report it; the folder must then be exactly as before the call.
struct FailureCase {
  int direction;
  bool earlier_desktop_ini;
  Operation operation;
  std::string file_name;  // "" for the folder itself
  // 1 lets the first matching call through and fails the second, as the Windows row for setting
  // Desktop.ini's attributes does.
  int skip;               // matching calls to let through first
  LockStep step;
};

// Each row is run alone; the folder is prepared fresh for every row.
const FailureCase kFailureCases[] = {
    {kLockDirection, true, Operation::kReadFolderAttributes, "", 0, LockStep::kReadFolderAttributes},
    {kLockDirection, true, Operation::kNamesInFolder, "", 0, LockStep::kFindDesktopIni},
    {kLockDirection, true, Operation::kReadFile, "Desktop.ini", 0, LockStep::kKeepDesktopIni},
    {kLockDirection, true, Operation::kReadFileAttributes, "Desktop.ini", 0, LockStep::kKeepDesktopIni},
    {kLockDirection, true, Operation::kReadFile, ".kclck-desktop.ini", 0, LockStep::kKeepDesktopIni},
    {kLockDirection, true, Operation::kWriteFile, ".kclck-desktop.ini", 0, LockStep::kKeepDesktopIni},
    {kLockDirection, true, Operation::kWriteFileAttributes, ".kclck-desktop.ini", 0, LockStep::kKeepDesktopIni},
    {kLockDirection, true, Operation::kWriteFile, ".kclck-journal", 0, LockStep::kWriteJournal},
#ifdef _WIN32  // Windows replaces no Read-only file: the old one's attributes are cleared first.
    {kLockDirection, true, Operation::kWriteFileAttributes, "Desktop.ini", 0, LockStep::kClearDesktopIniAttributes},
    {kLockDirection, true, Operation::kWriteFileAttributes, "Desktop.ini", 1, LockStep::kSetDesktopIniAttributes},
#else
    {kLockDirection, true, Operation::kWriteFileAttributes, "Desktop.ini", 0, LockStep::kSetDesktopIniAttributes},
#endif
    {kLockDirection, true, Operation::kWriteFile, "Desktop.ini", 0, LockStep::kWriteDesktopIni},
    {kLockDirection, false, Operation::kWriteFileAttributes, "Desktop.ini", 0, LockStep::kSetDesktopIniAttributes},
    {kLockDirection, true, Operation::kReadFile, "kclck.ini", 0, LockStep::kWriteLockFile},
    {kLockDirection, true, Operation::kWriteFile, "kclck.ini", 0, LockStep::kWriteLockFile},
    {kLockDirection, true, Operation::kWriteFolderAttributes, "", 0, LockStep::kSetFolderAttributes},
    {kLockDirection, true, Operation::kDeleteFile, ".kclck-journal", 0, LockStep::kDeleteJournal},
    {kUnlockDirection, true, Operation::kReadFolderAttributes, "", 0, LockStep::kReadFolderAttributes},
    {kUnlockDirection, true, Operation::kNamesInFolder, "", 0, LockStep::kFindDesktopIni},
    {kUnlockDirection, true, Operation::kWriteFolderAttributes, "", 0, LockStep::kClearFolderAttributes},
    {kUnlockDirection, true, Operation::kReadFile, "Desktop.ini", 0, LockStep::kRestoreDesktopIni},
    {kUnlockDirection, true, Operation::kReadFile, ".kclck-desktop.ini", 0, LockStep::kRestoreDesktopIni},
    {kUnlockDirection, true, Operation::kWriteFile, "Desktop.ini", 0, LockStep::kRestoreDesktopIni},
    {kUnlockDirection, true, Operation::kWriteFileAttributes, "Desktop.ini", 0, LockStep::kRestoreDesktopIni},
    {kUnlockDirection, false, Operation::kDeleteFile, "Desktop.ini", 0, LockStep::kDeleteDesktopIni},
    {kUnlockDirection, true, Operation::kReadFile, "kclck.ini", 0, LockStep::kDeleteLockFile},
    {kUnlockDirection, true, Operation::kDeleteFile, "kclck.ini", 0, LockStep::kDeleteLockFile},
    {kUnlockDirection, true, Operation::kWriteFile, ".kclck-journal", 0, LockStep::kWriteJournal},
    {kUnlockDirection, true, Operation::kDeleteFile, ".kclck-desktop.ini", 0, LockStep::kDeleteKeptDesktopIni},
    {kUnlockDirection, true, Operation::kDeleteFile, ".kclck-journal", 0, LockStep::kDeleteJournal},
};

TEST(LockFolder, AFailedStepIsReportedAndUndone) {
  for (const auto& c : kFailureCases) {
    const std::string row = std::string(c.direction == kLockDirection ? "lock, " : "unlock, ") +
                            OperationName(c.operation) + " " + c.file_name + " #" + std::to_string(c.skip);
    TempFolder folder;
    PrepareFolder(folder, c.earlier_desktop_ini);
    FaultyFileSystem files;
    if (c.direction == kUnlockDirection) {
      ASSERT_TRUE(Lock(files, folder).ok()) << row;
    }
    const FolderState before = CaptureFolder(folder.path());
    // The folder is matched by its full path, a file by the separator followed by its name.
    files.FailMatching(c.operation, c.file_name.empty() ? folder.path() : kSeparator + c.file_name, kIoError, c.skip);

    const auto outcome = LockFolder(files, folder.path(), c.direction, kPassword, 6, false);
    // Proves the injected fault was reached, so a pass cannot come from the run failing some other
    // way.
    ASSERT_TRUE(files.failed()) << row;
    ASSERT_FALSE(outcome.ok()) << row;
    EXPECT_EQ(outcome.failure->step, c.step) << row;
    EXPECT_EQ(outcome.failure->error.number, kIoError) << row;
    EXPECT_EQ(outcome.failure->error.reason, kIoErrorReason) << row;
    // Every row expects the engine to report its own work as undone.
    EXPECT_TRUE(outcome.failure->undone) << row;
    EXPECT_EQ(CaptureFolder(folder.path()), before) << row << "\n" << Describe(CaptureFolder(folder.path()));
  }
}

// Prepares a folder (locked first when unlocking) and gives the number of
// file-system calls the lock or unlock then makes.
struct SweepSetup {
  int direction;
  bool earlier_desktop_ini;
};

// Gives how many calls setup made, so the sweep can count the lock or unlock's calls from there.
std::size_t PrepareForSweep(const SweepSetup& setup, const TempFolder& folder, FaultyFileSystem& files) {
  PrepareFolder(folder, setup.earlier_desktop_ini);
  if (setup.direction == kUnlockDirection) {
    EXPECT_TRUE(Lock(files, folder).ok());
  }
  return files.calls().size();
}

std::size_t CountCalls(const SweepSetup& setup) {
  TempFolder folder;
  FaultyFileSystem files;
  const std::size_t before = PrepareForSweep(setup, folder, files);
  EXPECT_TRUE(LockFolder(files, folder.path(), setup.direction, kPassword, 6, false).ok());
  // Only the calls of this run, the preparing lock's calls left out.
  return files.calls().size() - before;
}

// Whatever call fails, in either direction, the folder ends as it started.
TEST(LockFolder, EveryCallCanFailWithoutHarm) {
  const SweepSetup setups[] = {
      {kLockDirection, false}, {kLockDirection, true}, {kUnlockDirection, false}, {kUnlockDirection, true}};
  for (const auto& setup : setups) {
    const std::size_t calls = CountCalls(setup);
    EXPECT_GT(calls, 5u);
    // Each run fails one call, from the run's first call up to its last, with every other call let
    // through.
    for (std::size_t failing = 0; failing < calls; ++failing) {
      TempFolder folder;
      FaultyFileSystem files;
      const std::size_t calls_before = PrepareForSweep(setup, folder, files);
      const FolderState before = CaptureFolder(folder.path());
      // Call numbers count from the file system's first call, so the setup's calls are added in.
      files.FailCallNumber(calls_before + failing, kIoError);
      const auto outcome = LockFolder(files, folder.path(), setup.direction, kPassword, 6, false);
      const std::string row = "direction " + std::to_string(setup.direction) + ", earlier Desktop.ini " +
                              std::to_string(setup.earlier_desktop_ini) + ", call " + std::to_string(failing);
      // Every call the run makes is needed: failing any of them fails the whole run.
      ASSERT_FALSE(outcome.ok()) << row;
      EXPECT_TRUE(outcome.failure->undone) << row;
      EXPECT_EQ(CaptureFolder(folder.path()), before) << row << "\n" << Describe(CaptureFolder(folder.path()));
    }
  }
}

TEST(LockFolder, SaysWhenTheFolderCouldNotBePutBack) {
  TempFolder folder;
  FaultyFileSystem files;
  // The lock fails at setting the folder's attributes.
  files.FailAlways(Operation::kWriteFolderAttributes, kIoError);
  // Deletes are refused as well, so the rollback cannot remove what was written and must report
  // undone as false.
  files.FailAlways(Operation::kDeleteFile, kDenied);
  const auto outcome = Lock(files, folder);
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.failure->step, LockStep::kSetFolderAttributes);
  EXPECT_FALSE(outcome.failure->undone);
  EXPECT_EQ(DescribeFailure(*outcome.failure), "Could not set the attributes of the folder (" + folder.path() +
                                                   "): " + kIoErrorReason +
                                                   ". The folder could not be put back as it was before.");
}

#ifndef _WIN32  // Windows keeps attributes in every file system.
TEST(LockFolder, FileSystemWithoutExtendedAttributes) {
  // An empty path means no such file system is available here, and the test is skipped.
  const std::string parent = ostrel_test::FolderWithoutExtendedAttributes();
  if (parent.empty()) GTEST_SKIP() << ostrel_test::kNoFolderWithoutExtendedAttributes;
  TempFolder folder(parent);
  PrepareFolder(folder, false);
  const FolderState before = CaptureFolder(folder.path());
  RealFileSystem files;
  const auto outcome = Lock(files, folder);
  ASSERT_FALSE(outcome.ok());
  // The first attribute write fails with ENOTSUP, and what came before it is undone.
  EXPECT_EQ(outcome.failure->step, LockStep::kSetDesktopIniAttributes);
  EXPECT_EQ(outcome.failure->error.number, ENOTSUP);
  EXPECT_TRUE(outcome.failure->undone);
  EXPECT_EQ(CaptureFolder(folder.path()), before);

  // A folder locked elsewhere and copied here still opens.
  PutFile(folder.Child("Desktop.ini"), DesktopIniBytes(6));
  PutFile(folder.Child("kclck.ini"), *EncodePassword(kPasswordKey, kPassword) + "\r\n");
  const auto unlocked = Unlock(files, folder);
  ASSERT_TRUE(unlocked.ok()) << Why(unlocked);
  // The unlock removes both files and leaves the folder as it was first made.
  EXPECT_EQ(CaptureFolder(folder.path()), before);
}
#endif

}  // namespace
}  // namespace folder_lock
