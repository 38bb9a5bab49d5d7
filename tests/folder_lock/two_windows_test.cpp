// Two selmor windows, each its own process, choose the same folder, then both
// press OK at once: one locks (or unlocks) it, the other is told that it
// already was, and the folder loses nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

#include "folder_lock/held_choice.h"
#include "folder_lock/lock_engine.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/real_file_system.h"
#include "platform/file_attributes.h"
#include "support/folder_state.h"
#include "tests/support/temp_folder.h"

namespace folder_lock {
namespace {

using ostrel_test::PutFile;
using ostrel_test::TempFolder;
using testing::CaptureFolder;
using testing::Describe;
using Id = SelmorMessageId;

constexpr int kRounds = 50;
const char* const kPasswords[] = {"first password", "second password"};

std::string AsIs(std::string_view name) { return std::string(name); }

// A window in a process of its own: it chooses the folder, says so, waits for
// its OK, then reports the message id it got.
struct Window {
  pid_t pid = -1;
  int to_window = -1, from_window = -1;
};

void RunWindow(int direction, const std::string& folder, const char* password, int go, int report) {
  RealFileSystem paths;
  HeldChoice choice(paths, direction, {folder, folder}, AsIs);
  char taken = choice.choice().taken ? 1 : 0;
  if (write(report, &taken, 1) != 1) _exit(1);
  char ok = 0;
  if (read(go, &ok, 1) != 1) _exit(1);
  const char id = static_cast<char>(choice.LockOrUnlock(password).id);
  _exit(write(report, &id, 1) == 1 ? 0 : 1);
}

Window OpenWindow(int direction, const std::string& folder, const char* password) {
  int go[2], report[2];
  if (pipe(go) != 0 || pipe(report) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(go[1]);
    close(report[0]);
    RunWindow(direction, folder, password, go[0], report[1]);
  }
  close(go[0]);
  close(report[1]);
  return {pid, go[1], report[0]};
}

char ReadByte(int fd) {
  char byte = -1;
  return read(fd, &byte, 1) == 1 ? byte : -1;
}

// Both choose, then both press OK; gives each one's message id.
std::array<Id, 2> RunTwoWindows(int direction, const std::string& folder) {
  std::array<Window, 2> windows;
  for (int i = 0; i < 2; ++i) {
    windows[i] = OpenWindow(direction, folder, kPasswords[i]);
    EXPECT_GT(windows[i].pid, 0);
    EXPECT_EQ(ReadByte(windows[i].from_window), 1) << "window " << i << " did not take the folder";
  }
  for (const Window& window : windows) EXPECT_EQ(write(window.to_window, "k", 1), 1);
  std::array<Id, 2> ids{};
  for (int i = 0; i < 2; ++i) {
    ids[i] = static_cast<Id>(ReadByte(windows[i].from_window));
    int status = 0;
    waitpid(windows[i].pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(windows[i].to_window);
    close(windows[i].from_window);
  }
  return ids;
}

Id ChooseAndAct(int direction, const std::string& folder, const char* password) {
  RealFileSystem paths;
  HeldChoice choice(paths, direction, {folder, folder}, AsIs);
  if (!choice.choice().taken) return Id::kNotLocked;
  // As the unlock dialog checks it.
  if (direction == kUnlockDirection && choice.choice().stored_password != *EncodePassword(kPasswordKey, password)) {
    return Id::kInvalidPassword;
  }
  return choice.LockOrUnlock(password).id;
}

class TwoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = parent_.Child("chosen");
    ASSERT_TRUE(std::filesystem::create_directory(folder_));
    PutFile(folder_ + "/notes.txt", "keep me");
    PutFile(folder_ + "/Desktop.ini", "[.ShellClassInfo]\r\nIconResource=folder.ico,0\r\n");
    ASSERT_FALSE(platform::WriteFileAttributes(folder_ + "/Desktop.ini", platform::kAttributeHidden));
    original_ = CaptureFolder(folder_);
  }

  TempFolder parent_;
  std::string folder_;
  testing::FolderState original_;
};

TEST_F(TwoWindows, UnlockingTogetherOneUnlocksAndTheOtherIsTold) {
  for (int round = 0; round < kRounds; ++round) {
    ASSERT_EQ(ChooseAndAct(kLockDirection, folder_, kPasswords[0]), Id::kLocked) << "round " << round;
    const auto ids = RunTwoWindows(kUnlockDirection, folder_);
    // The second window's password is not the lock's: whichever runs first
    // unlocks (the password was checked by its dialog before OK).
    EXPECT_TRUE((ids[0] == Id::kUnlocked && ids[1] == Id::kAlreadyUnlocked) ||
                (ids[1] == Id::kUnlocked && ids[0] == Id::kAlreadyUnlocked))
        << "round " << round << ": " << static_cast<int>(ids[0]) << ", " << static_cast<int>(ids[1]);
    ASSERT_EQ(CaptureFolder(folder_), original_) << "round " << round << "\n" << Describe(CaptureFolder(folder_));
  }
}

TEST_F(TwoWindows, LockingTogetherOneLocksAndTheOtherIsTold) {
  for (int round = 0; round < kRounds; ++round) {
    const auto ids = RunTwoWindows(kLockDirection, folder_);
    const int winner = ids[0] == Id::kLocked ? 0 : 1;
    EXPECT_EQ(ids[winner], Id::kLocked) << "round " << round;
    EXPECT_EQ(ids[1 - winner], Id::kLockedMeanwhile) << "round " << round;
    // The password that works is the one of the window that said "locked".
    ASSERT_EQ(ChooseAndAct(kUnlockDirection, folder_, kPasswords[winner]), Id::kUnlocked) << "round " << round;
    ASSERT_EQ(CaptureFolder(folder_), original_) << "round " << round << "\n" << Describe(CaptureFolder(folder_));
  }
}

}  // namespace
}  // namespace folder_lock
