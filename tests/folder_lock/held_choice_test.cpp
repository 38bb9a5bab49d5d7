// The folder chosen is the folder locked or unlocked, whatever happens to it
// and around it between the choice and OK: another window acting on it, its
// path given to another folder or a link, or a lock cut short at any call.
#include "folder_lock/held_choice.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>
#include <limits>

#include "folder_lock/held_folder_files.h"
#include "folder_lock/lock_engine.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/lock_files.h"
#include "folder_lock/lock_journal.h"
#include "folder_lock/real_file_system.h"
#include "folder_lock/selmor_lock.h"
#include "platform/file_attributes.h"
#include "support/faulty_file_system.h"
#include "support/folder_state.h"
#include "support/selmor_message_print.h"
#include "tests/support/temp_folder.h"

namespace folder_lock {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PathOf;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;
using testing::CaptureFolder;
using testing::Describe;
using testing::FaultyFileSystem;
using testing::FolderState;
using Id = SelmorMessageId;

constexpr const char* kPassword = "pass word";
const std::string kOwnDesktopIni = "[.ShellClassInfo]\r\nIconResource=folder.ico,0\r\n";

std::string AsIs(std::string_view name) { return std::string(name); }

HeldChoice Choose(int direction, const std::string& folder, const FilesOfFolder& files_of = FilesThroughHandle()) {
  RealFileSystem paths;
  return HeldChoice(paths, direction, {folder, folder}, AsIs, files_of);
}

Id Done(int direction) { return direction == kLockDirection ? Id::kLocked : Id::kUnlocked; }

// Locks or unlocks through the entry the windows use; gives the message.
Id ChooseAndAct(int direction, const std::string& folder, const char* password = kPassword) {
  HeldChoice choice = Choose(direction, folder);
  if (!choice.choice().taken) return choice.choice().refusal ? choice.choice().refusal->id : Id::kCannotOpenFolder;
  // As the unlock dialog checks it.
  if (direction == kUnlockDirection && choice.choice().stored_password != *EncodePassword(kPasswordKey, password)) {
    return Id::kInvalidPassword;
  }
  return choice.LockOrUnlock(password).id;
}

// A user's folder: a file of theirs and a Hidden Desktop.ini of their own.
void MakeUsersFolder(const std::string& folder, bool own_desktop_ini = true) {
  ASSERT_TRUE(std::filesystem::create_directory(PathOf(folder))) << folder;
  PutFile(PathInFolder(folder, "notes.txt"), "keep me");
  if (!own_desktop_ini) return;
  PutFile(PathInFolder(folder, "Desktop.ini"), kOwnDesktopIni);
  ASSERT_FALSE(platform::WriteFileAttributes(PathInFolder(folder, "Desktop.ini"), platform::kAttributeHidden));
}

// Nothing that a cut could leave: no journal, no temporary file.
void ExpectNoLeftovers(const std::string& folder, const std::string& row) {
  for (const auto& [name, entry] : CaptureFolder(folder).entries) {
    EXPECT_FALSE(IsLeftTemporary(name) || name == kJournalName) << row << ": " << name << " left";
  }
}

TEST(HeldChoice, AnotherWindowActingMeanwhileIsToldAndNothingChanges) {
  const struct {
    const char* name;
    int direction;
    bool relock;  // the other window unlocks, then locks again
    Id expected;
  } cases[] = {
      {"two unlocks", kUnlockDirection, false, Id::kAlreadyUnlocked},
      {"two locks", kLockDirection, false, Id::kLockedMeanwhile},
      {"unlocked and locked again", kUnlockDirection, true, Id::kRelockedMeanwhile},
  };
  for (const auto& c : cases) {
    TempFolder parent;
    const std::string folder = parent.Child("chosen");
    MakeUsersFolder(folder);
    const FolderState original = CaptureFolder(folder);
    if (c.direction == kUnlockDirection) {
      ASSERT_EQ(ChooseAndAct(kLockDirection, folder), Id::kLocked) << c.name;
    }

    HeldChoice first = Choose(c.direction, folder);
    ASSERT_TRUE(first.choice().taken) << c.name;
    ASSERT_EQ(ChooseAndAct(c.direction, folder), Done(c.direction)) << c.name;
    if (c.relock) {
      ASSERT_EQ(ChooseAndAct(kLockDirection, folder, "other word"), Id::kLocked) << c.name;
    }
    const FolderState between = CaptureFolder(folder);
    EXPECT_EQ(first.LockOrUnlock(kPassword), (SelmorMessage{c.expected, folder, ""})) << c.name;
    EXPECT_EQ(CaptureFolder(folder), between) << c.name << "\n" << Describe(CaptureFolder(folder));

    // The other window's lock stands, with its password.
    if (c.direction == kLockDirection || c.relock) {
      EXPECT_EQ(ChooseAndAct(kUnlockDirection, folder, c.relock ? "other word" : kPassword), Id::kUnlocked) << c.name;
    }
    EXPECT_EQ(CaptureFolder(folder), original) << c.name << "\n" << Describe(CaptureFolder(folder));
  }
}

// Moves the folder aside and puts a link to another folder, or that folder
// itself, at its path; false when the system refused the move.
bool SwapFolder(const std::string& folder, const std::string& other, bool link) {
  std::error_code error;
  std::filesystem::rename(PathOf(folder), PathOf(folder + ".moved"), error);
  if (error) return false;
  if (link) {
    std::filesystem::create_directory_symlink(PathOf(other), PathOf(folder));
  } else {
    std::filesystem::rename(PathOf(other), PathOf(folder));
  }
  return true;
}

TEST(HeldChoice, APathThatNoLongerNamesTheChosenFolderIsRefusedAndNothingIsWrittenOutside) {
  struct Case {
    int direction;
    bool link;
  };
  std::vector<Case> cases = {{kLockDirection, false}, {kUnlockDirection, false}};
#ifndef _WIN32  // Wine makes no symbolic links.
  cases.push_back({kLockDirection, true});
  cases.push_back({kUnlockDirection, true});
#endif
  for (const Case& c : cases) {
    const std::string row = std::string(c.direction == kLockDirection ? "lock" : "unlock") +
                            (c.link ? ", swapped for a link" : ", swapped for another folder");
    TempFolder parent;
    const std::string folder = parent.Child("chosen"), other = parent.Child("attacker");
    MakeUsersFolder(folder);
    MakeUsersFolder(other, false);
    if (c.direction == kUnlockDirection) {
      ASSERT_EQ(ChooseAndAct(kLockDirection, folder), Id::kLocked) << row;
    }
    const FolderState chosen_before = CaptureFolder(folder), other_before = CaptureFolder(other);

    HeldChoice choice = Choose(c.direction, folder);
    ASSERT_TRUE(choice.choice().taken) << row;
    if (!SwapFolder(folder, other, c.link)) {
      // Windows keeps a held folder from being moved: it is still the chosen one.
      EXPECT_EQ(choice.LockOrUnlock(kPassword).id, Done(c.direction)) << row;
      continue;
    }
    EXPECT_EQ(choice.LockOrUnlock(kPassword), (SelmorMessage{Id::kFolderReplaced, folder, ""})) << row;
    const std::string other_now = c.link ? other : folder;
    EXPECT_EQ(CaptureFolder(other_now), other_before) << row << "\n" << Describe(CaptureFolder(other_now));
    EXPECT_EQ(CaptureFolder(folder + ".moved"), chosen_before) << row;
  }
}

#ifndef _WIN32
TEST(HeldChoice, AFolderThatIsALinkIsRefusedWhenChosen) {
  TempFolder parent;
  const std::string folder = parent.Child("chosen"), link = parent.Child("link");
  MakeUsersFolder(folder);
  ASSERT_EQ(symlink(folder.c_str(), link.c_str()), 0);
  const FolderState before = CaptureFolder(folder);
  for (const int direction : {kLockDirection, kUnlockDirection}) {
    HeldChoice choice = Choose(direction, link);
    EXPECT_FALSE(choice.choice().taken);
    EXPECT_EQ(choice.choice().refusal,
              (SelmorMessage{Id::kCannotOpenFolder, link, "it is a symbolic link, which is never followed"}));
  }
  EXPECT_EQ(CaptureFolder(folder), before);
}
#endif

#ifndef _WIN32
// The engine works through the folder's handle, so the folder chosen is the
// one changed even when it moves while it is being locked.
TEST(HeldChoice, AFolderMovedWhileItIsLockedIsStillTheOneLocked) {
  TempFolder parent;
  const std::string folder = parent.Child("chosen");
  MakeUsersFolder(folder);
  const FolderState original = CaptureFolder(folder);
  FaultyFileSystem* faulty = nullptr;
  HeldChoice choice = Choose(kLockDirection, folder, [&](const platform::HeldFolder& held) {
    auto files = std::make_unique<FaultyFileSystem>(std::make_unique<HeldFolderFiles>(held));
    faulty = files.get();
    return files;
  });
  ASSERT_TRUE(choice.choice().taken);
  // Moved once the lock has begun to write.
  faulty->BeforeCall(faulty->calls().size() + 12, [&] { std::filesystem::rename(folder, folder + ".moved"); });
  EXPECT_EQ(choice.LockOrUnlock(kPassword).id, Id::kLocked);
  EXPECT_FALSE(std::filesystem::exists(folder));
  ASSERT_EQ(ChooseAndAct(kUnlockDirection, folder + ".moved"), Id::kUnlocked);
  EXPECT_EQ(CaptureFolder(folder + ".moved"), original);
}
#endif

struct CutScenario {
  int direction;
  bool own_desktop_ini;
};

std::string RowName(const CutScenario& s, std::size_t cut) {
  return std::string(s.direction == kLockDirection ? "lock" : "unlock") +
         (s.own_desktop_ini ? " with its own Desktop.ini" : "") + ", cut at call " + std::to_string(cut);
}

// Chooses and acts with every call from `cut` on failing, as a kill would
// leave it; gives the number of calls the whole of it made.
std::size_t RunCut(const CutScenario& s, const std::string& folder, std::size_t cut, bool press_ok = true) {
  FaultyFileSystem* faulty = nullptr;
  HeldChoice choice = Choose(s.direction, folder, [&](const platform::HeldFolder& held) {
    auto files = std::make_unique<FaultyFileSystem>(std::make_unique<HeldFolderFiles>(held));
    files->FailFrom(cut, testing::kIoError);
    faulty = files.get();
    return files;
  });
  if (press_ok && choice.choice().taken) choice.LockOrUnlock(kPassword);
  return faulty ? faulty->calls().size() : 0;
}

// The user tries again; the folder ends as it was, through the lock finished
// or rolled back, then through the unlock.
void ExpectTheNextOneRecovers(const CutScenario& s, const std::string& folder, const FolderState& original,
                              const std::string& row) {
  const Id again = ChooseAndAct(s.direction, folder);
  const Id locked_already = s.direction == kLockDirection ? Id::kAlreadyLocked : Id::kNotLocked;
  EXPECT_TRUE(again == Done(s.direction) || again == locked_already) << row << ": " << static_cast<int>(again) << "\n"
                                                                     << Describe(CaptureFolder(folder));
  ExpectNoLeftovers(folder, row);
  if (s.direction == kLockDirection) {
    EXPECT_EQ(ChooseAndAct(kUnlockDirection, folder), Id::kUnlocked) << row;
  }
  EXPECT_EQ(CaptureFolder(folder), original) << row << "\n" << Describe(CaptureFolder(folder));
}

// The calls a whole choice and OK make when nothing is cut.
std::size_t CountCalls(const CutScenario& s) {
  TempFolder parent;
  const std::string folder = parent.Child("chosen");
  MakeUsersFolder(folder, s.own_desktop_ini);
  if (s.direction == kUnlockDirection) {
    EXPECT_EQ(ChooseAndAct(kLockDirection, folder), Id::kLocked);
  }
  return RunCut(s, folder, std::numeric_limits<std::size_t>::max());
}

// Makes the user's folder (locked first when the scenario unlocks), then
// cuts the scenario's lock or unlock at call `cut`; returns the folder as the
// user made it.
FolderState MakeAndCut(const CutScenario& s, const std::string& folder, std::size_t cut, const std::string& row) {
  MakeUsersFolder(folder, s.own_desktop_ini);
  const FolderState original = CaptureFolder(folder);
  if (s.direction == kUnlockDirection) {
    EXPECT_EQ(ChooseAndAct(kLockDirection, folder), Id::kLocked) << row;
  }
  RunCut(s, folder, cut);
  return original;
}

TEST(HeldChoice, ACutAtAnyCallIsFinishedOrRolledBackByTheNextLockOrUnlock) {
  const CutScenario scenarios[] = {
      {kLockDirection, true}, {kLockDirection, false}, {kUnlockDirection, true}, {kUnlockDirection, false}};
  for (const CutScenario& s : scenarios) {
    const std::size_t calls = CountCalls(s);
    EXPECT_GT(calls, 10u);
    for (std::size_t cut = 0; cut < calls; ++cut) {
      const std::string row = RowName(s, cut);
      TempFolder parent;
      const std::string folder = parent.Child("chosen");
      const FolderState original = MakeAndCut(s, folder, cut, row);
      ExpectTheNextOneRecovers(s, folder, original, row);
    }
  }
}

// The recovery itself cut short, at any call, is taken up by the next one.
TEST(HeldChoice, ARecoveryCutShortIsTakenUpByTheNextOne) {
  for (const CutScenario& s : {CutScenario{kLockDirection, true}, CutScenario{kUnlockDirection, true}}) {
    const std::size_t calls = CountCalls(s);
    for (std::size_t cut = 0; cut < calls; ++cut) {
      for (std::size_t recovery_cut = 0;; ++recovery_cut) {
        const std::string row = RowName(s, cut) + ", its recovery cut at call " + std::to_string(recovery_cut);
        TempFolder parent;
        const std::string folder = parent.Child("chosen");
        const FolderState original = MakeAndCut(s, folder, cut, row);
        if (!std::filesystem::exists(PathOf(PathInFolder(folder, kJournalName)))) break;  // nothing to recover
        const std::size_t made = RunCut(s, folder, recovery_cut, /*press_ok=*/false);
        ExpectTheNextOneRecovers(s, folder, original, row);
        if (made <= recovery_cut) break;  // the recovery ran whole
      }
    }
  }
}

// An older selmor, cut after it kept the own Desktop.ini and wrote its own
// but before the lock file, left a folder that neither locked nor unlocked.
TEST(HeldChoice, AFolderAnOlderSelmorLeftHalfLockedIsRolledBackWhenChosen) {
  TempFolder parent;
  const std::string folder = parent.Child("chosen");
  MakeUsersFolder(folder);
  const FolderState original = CaptureFolder(folder);
  const std::string desktop_ini = PathInFolder(folder, "Desktop.ini"), kept = PathInFolder(folder, kKeptDesktopIniName);
  PutFile(kept, KeptDesktopIniBytes({kOwnDesktopIni, platform::kAttributeHidden}));
  ASSERT_FALSE(platform::WriteFileAttributes(kept, platform::kAttributeHidden));
  PutFile(desktop_ini, DesktopIniBytes(kSelmorLockAction));
  ASSERT_FALSE(platform::WriteFileAttributes(desktop_ini, platform::kAttributeHidden | platform::kAttributeSystem));

  HeldChoice choice = Choose(kLockDirection, folder);
  EXPECT_TRUE(choice.choice().taken);
  EXPECT_EQ(CaptureFolder(folder), original) << Describe(CaptureFolder(folder));
  EXPECT_EQ(choice.LockOrUnlock(kPassword).id, Id::kLocked);
  EXPECT_EQ(ChooseAndAct(kUnlockDirection, folder), Id::kUnlocked);
  EXPECT_EQ(CaptureFolder(folder), original) << Describe(CaptureFolder(folder));
}

#ifndef _WIN32
TEST(HeldChoice, ADesktopIniLinkedUnderAnotherNameKeepsThatNamesDataAndAttributes) {
  TempFolder parent;
  const std::string folder = parent.Child("chosen"), outside = parent.Child("outside.ini");
  MakeUsersFolder(folder);
  ASSERT_EQ(link(PathInFolder(folder, "Desktop.ini").c_str(), outside.c_str()), 0);
  const FolderState original = CaptureFolder(folder), parent_before = CaptureFolder(parent.path());

  ASSERT_EQ(ChooseAndAct(kLockDirection, folder), Id::kLocked);
  EXPECT_EQ(CaptureFolder(parent.path()).entries.at("outside.ini"), parent_before.entries.at("outside.ini"));
  EXPECT_EQ(FileBytes(PathInFolder(folder, "Desktop.ini")), DesktopIniBytes(kSelmorLockAction));
  ASSERT_EQ(ChooseAndAct(kUnlockDirection, folder), Id::kUnlocked);
  EXPECT_EQ(CaptureFolder(parent.path()).entries.at("outside.ini"), parent_before.entries.at("outside.ini"));
  EXPECT_EQ(CaptureFolder(folder), original) << Describe(CaptureFolder(folder));
}
#else
// Windows replaces no Read-only file and clears a Desktop.ini's attributes
// before replacing it; the attributes of a file linked under another name
// are that name's too, so such a Desktop.ini is refused.
TEST(HeldChoice, ADesktopIniLinkedUnderAnotherNameIsRefusedAndKeepsThatNamesAttributes) {
  TempFolder parent;
  const std::string folder = parent.Child("chosen"), outside = parent.Child("outside.ini");
  MakeUsersFolder(folder);
  std::error_code error;
  std::filesystem::create_hard_link(PathOf(PathInFolder(folder, "Desktop.ini")), PathOf(outside), error);
  if (error) GTEST_SKIP() << "this file system makes no hard links: " << error.message();
  const FolderState original = CaptureFolder(folder), parent_before = CaptureFolder(parent.path());
  HeldChoice choice = Choose(kLockDirection, folder);
  ASSERT_TRUE(choice.choice().taken);
  const SelmorMessage outcome = choice.LockOrUnlock(kPassword);
  EXPECT_EQ(outcome.id, Id::kLockFailed);
  EXPECT_NE(outcome.reason.find("hard links"), std::string::npos) << outcome.reason;
  EXPECT_EQ(CaptureFolder(parent.path()).entries.at("outside.ini"), parent_before.entries.at("outside.ini"));
  EXPECT_EQ(CaptureFolder(folder), original) << Describe(CaptureFolder(folder));
}
#endif

}  // namespace
}  // namespace folder_lock
