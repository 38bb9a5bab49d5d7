// The folder is the user's: another program may move or delete it after it was
// chosen, even while it is being locked. Whenever that happens, nothing may be
// made at the old path, and a failure that says it was undone must mean the
// folder, wherever it went, is as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "folder_lock/lock_engine.h"
#include "support/faulty_file_system.h"
#include "support/folder_state.h"
#include "tests/support/temp_folder.h"

namespace folder_lock {
namespace {

using ostrel_test::PutFile;
using ostrel_test::TempFolder;
using testing::CaptureFolder;
using testing::Describe;
using testing::FaultyFileSystem;
using testing::FolderState;

constexpr const char* kPassword = "secret password";

struct Scenario {
  int direction;
  bool earlier_desktop_ini;
};

std::string RowName(const Scenario& setup, std::size_t call) {
  return std::string(setup.direction == kLockDirection ? "lock" : "unlock") +
         (setup.earlier_desktop_ini ? " with an earlier Desktop.ini" : "") + ", gone before call " +
         std::to_string(call);
}

// The folder, inside a parent of its own so it can be moved beside itself;
// locked first when the row unlocks. Gives the calls made so far.
std::size_t Prepare(const Scenario& setup, const std::string& folder, FaultyFileSystem& files) {
  std::filesystem::create_directory(folder);
  PutFile(folder + "/notes.txt", "keep me");
  if (setup.earlier_desktop_ini) PutFile(folder + "/Desktop.ini", "[.ShellClassInfo]\r\n");
  if (setup.direction == kUnlockDirection) {
    EXPECT_TRUE(LockFolder(files, folder, kLockDirection, kPassword, 6, false).ok());
  }
  return files.calls().size();
}

LockOutcome RunScenario(const Scenario& setup, const std::string& folder, FaultyFileSystem& files) {
  return LockFolder(files, folder, setup.direction, kPassword, 6, false);
}

std::size_t CountCalls(const Scenario& setup) {
  TempFolder parent;
  FaultyFileSystem files;
  const std::size_t before = Prepare(setup, parent.Child("chosen"), files);
  EXPECT_TRUE(RunScenario(setup, parent.Child("chosen"), files).ok());
  return files.calls().size() - before;
}

TEST(VanishingFolder, MovedAwayAtAnyCall) {
  const Scenario scenarios[] = {
      {kLockDirection, false}, {kLockDirection, true}, {kUnlockDirection, false}, {kUnlockDirection, true}};
  for (const Scenario& setup : scenarios) {
    const std::size_t calls = CountCalls(setup);
    for (std::size_t call = 0; call < calls; ++call) {
      const std::string row = RowName(setup, call);
      TempFolder parent;
      const std::string chosen = parent.Child("chosen");
      const std::string moved = parent.Child("moved");
      FaultyFileSystem files;
      const std::size_t calls_before = Prepare(setup, chosen, files);
      const FolderState before = CaptureFolder(chosen);
      files.BeforeCall(calls_before + call, [&] { std::filesystem::rename(chosen, moved); });

      const LockOutcome outcome = RunScenario(setup, chosen, files);
      EXPECT_FALSE(std::filesystem::exists(chosen)) << row << ": something was made at the old path";
      ASSERT_FALSE(outcome.ok()) << row << "\n" << Describe(CaptureFolder(moved));
      const std::string message = DescribeFailure(*outcome.failure);
      EXPECT_NE(message.find(chosen), std::string::npos) << row << ": " << message;
      if (outcome.failure->undone) {
        EXPECT_EQ(CaptureFolder(moved), before) << row << ": said undone, but holds\n"
                                                << Describe(CaptureFolder(moved));
      } else {
        EXPECT_NE(message.find("could not be put back"), std::string::npos) << row << ": " << message;
      }
    }
  }
}

TEST(VanishingFolder, DeletedAtAnyCall) {
  for (const Scenario& scenario : {Scenario{kLockDirection, true}, Scenario{kUnlockDirection, true}}) {
    const std::size_t calls = CountCalls(scenario);
    for (std::size_t call = 0; call < calls; ++call) {
      const std::string row = RowName(scenario, call);
      TempFolder parent;
      const std::string chosen = parent.Child("chosen");
      FaultyFileSystem files;
      files.BeforeCall(Prepare(scenario, chosen, files) + call, [&] { std::filesystem::remove_all(chosen); });
      const LockOutcome outcome = RunScenario(scenario, chosen, files);
      ASSERT_FALSE(outcome.ok()) << row;
      EXPECT_TRUE(platform::IsNotFound(outcome.failure->error)) << row << ": " << DescribeFailure(*outcome.failure);
      EXPECT_FALSE(std::filesystem::exists(chosen)) << row << ": something was made at the old path";
    }
  }
}

}  // namespace
}  // namespace folder_lock
