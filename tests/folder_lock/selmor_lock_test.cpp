// The lock selmor runs once a password is accepted, and what it tells when
// the engine fails.
#include "folder_lock/selmor_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "folder_lock/lock_engine.h"
#include "folder_lock/lock_files.h"
#include "folder_lock/real_file_system.h"
#include "platform/file_attributes.h"
#include "support/faulty_file_system.h"
#include "support/selmor_message_print.h"
#include "support/folder_state.h"
#include "tests/support/temp_folder.h"

namespace folder_lock {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;
using testing::CaptureFolder;
using testing::FaultyFileSystem;
using testing::kDenied;
using testing::kIoError;
using testing::kNoSpace;
using testing::Operation;
using Id = SelmorMessageId;

// Locks and unlocks a real temporary folder with the same password, checking the lock file, the
// Desktop.ini written for kSelmorLockAction, and the folder's attributes after each step.
TEST(RunSelmorLock, LocksWithActionSixWithoutHidingTheFolder) {
  TempFolder folder;
  RealFileSystem files;
  // Six characters with spaces: two bytes each in the lock file, and CR LF.
  EXPECT_EQ(RunSelmorLock(files, {folder.path(), folder.path()}, kLockDirection, "  ab  "), std::nullopt);
  // Six characters at two bytes each plus CR LF: 6 × 2 + 2 = 14.
  EXPECT_EQ(FileBytes(folder.Child("kclck.ini")).size(), 14u);
  EXPECT_EQ(FileBytes(folder.Child("Desktop.ini")), DesktopIniBytes(kSelmorLockAction));
  // Windows adds its Directory bit.
  EXPECT_EQ(files.ReadFolderAttributes(folder.path()).value() & platform::kSettableAttributes,
            4u);  // System, not Hidden
  EXPECT_EQ(RunSelmorLock(files, {folder.path(), folder.path()}, kUnlockDirection, "  ab  "), std::nullopt);
  // After unlocking, no settable attribute stays set, so the System bit the lock put on is cleared
  // again.
  EXPECT_EQ(files.ReadFolderAttributes(folder.path()).value() & platform::kSettableAttributes, 0u);
}

// Each row makes the faulty file system fail chosen steps and checks the message id, that its path
// is the display name, and that its reason contains the expected text.
TEST(RunSelmorLock, AFailureTellsWhatFailedAndWhatBecameOfTheFolder) {
  const struct {
    const char* name;
    int direction;
    // Captureless lambdas convert to this plain function pointer, so rows can hold them in a const
    // array.
    void (*fail)(FaultyFileSystem&);
    Id id;
    // A substring looked for in the reason, not the whole reason.
    std::string why;
  } cases[] = {
      {"lock, undone", kLockDirection,
       [](FaultyFileSystem& f) { f.FailMatching(Operation::kWriteFile, "kclck.ini", kNoSpace); }, Id::kLockFailed,
       platform::ErrorFromNumber(kNoSpace).reason},
      {"lock, halfway", kLockDirection,
       [](FaultyFileSystem& f) {
         // The folder's attributes cannot be written, and with every deletion denied the lock's
         // earlier writes cannot be removed, which this row expects to end halfway.
         f.FailAlways(Operation::kWriteFolderAttributes, kIoError);
         f.FailAlways(Operation::kDeleteFile, kDenied);
       },
       Id::kLockFailedHalfway, "could not be put back"},
      {"unlock, still locked", kUnlockDirection,
       [](FaultyFileSystem& f) { f.FailMatching(Operation::kDeleteFile, "kclck.ini", kDenied); }, Id::kUnlockFailed,
       platform::ErrorFromNumber(kDenied).reason},
      {"unlock, halfway", kUnlockDirection,
       [](FaultyFileSystem& f) {
         // Unlocking cannot delete the lock file, file attribute writes fail, and writing the lock
         // file again fails as well, so the row expects the unlock to stop halfway.
         f.FailMatching(Operation::kDeleteFile, "kclck.ini", kDenied);
         f.FailAlways(Operation::kWriteFileAttributes, kIoError);
         f.FailMatching(Operation::kWriteFile, "kclck.ini", kIoError);  // putting it back
       },
       Id::kUnlockFailedHalfway, "could not be put back"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    PutFile(folder.Child("notes.txt"), "keep me");
    // Unlock rows need a locked folder first, made through the real file system so no fault
    // interferes; ASSERT stops the row if that setup fails.
    if (c.direction == kUnlockDirection) {
      RealFileSystem real;
      ASSERT_EQ(RunSelmorLock(real, {folder.path(), folder.path()}, kLockDirection, "secret"), std::nullopt);
    }
    // Captured after the setup lock and before any fault, so it is the state a failure that is not
    // halfway must leave.
    const auto before = CaptureFolder(folder.path());
    FaultyFileSystem files;
    c.fail(files);
    // The message names the folder as the chooser wrote it.
    const std::optional<SelmorMessage> failure =
        RunSelmorLock(files, {"the folder as chosen", folder.path()}, c.direction, "secret");
    ASSERT_NE(failure, std::nullopt) << c.name;
    EXPECT_EQ(failure->id, c.id) << c.name;
    EXPECT_EQ(failure->path, "the folder as chosen") << c.name;
    EXPECT_NE(failure->reason.find(c.why), std::string::npos) << c.name << ": " << failure->reason;
    // Only the plain failures promise an unchanged folder; halfway ones are not compared.
    if (c.id == Id::kLockFailed || c.id == Id::kUnlockFailed) {
      EXPECT_EQ(CaptureFolder(folder.path()), before) << c.name;
    }
  }
}

}  // namespace
}  // namespace folder_lock
