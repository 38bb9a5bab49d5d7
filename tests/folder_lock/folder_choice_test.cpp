// Which chosen folders selmor takes, and the refusals it tells instead.
#include "folder_lock/folder_choice.h"
#include "folder_lock/held_choice.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "folder_lock/lock_engine.h"
#include "folder_lock/lock_files.h"
#include "folder_lock/password_codec.h"
#include "folder_lock/real_file_system.h"
#include "folder_lock/selmor_lock.h"
#include "support/selmor_message_print.h"
#include "support/folder_state.h"
#include "tests/support/temp_folder.h"

namespace folder_lock {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;
using testing::CaptureFolder;
using Id = SelmorMessageId;

// The length of the valid UTF-8 sequence the bytes start with; 0 when none.
std::size_t ValidSequenceLength(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  // Each lead byte's length and the range of the byte after it, which rules
  // out overlong forms, surrogates and codes beyond U+10FFFF.
  struct Form {
    unsigned char first_lead, last_lead;
    std::size_t length;
    unsigned char low, high;
  };
  constexpr Form kForms[] = {
      {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
      {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
      {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
  };
  for (const Form& form : kForms) {
    if (lead < form.first_lead || lead > form.last_lead) continue;
    if (bytes.size() < form.length || byte(1) < form.low || byte(1) > form.high) return 0;
    for (std::size_t i = 2; i < form.length; ++i) {
      if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return form.length;
  }
  return 0;
}

// Reads a name's bytes as Qt's file names do: a byte that starts no valid
// UTF-8 sequence reads as U+FFFD.
std::string ReadAsQt(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const std::size_t length = ValidSequenceLength(bytes);
    text += length == 0 ? std::string_view("\xEF\xBF\xBD") : bytes.substr(0, length);
    bytes.remove_prefix(length == 0 ? 1 : length);
  }
  return text;
}

// A chooser whose text is the UTF-8 its bytes are, as Qt's is on Linux.
ChosenFolder Chosen(const std::string& text) { return {text, text}; }

struct Expected {
  bool taken;
  std::optional<SelmorMessage> refusal;
};

// As the windows choose: the folder held through its handle.
FolderChoice Choose(FileSystem& paths, int direction, const ChosenFolder& chosen, const NameReader& read_name) {
  return HeldChoice(paths, direction, chosen, read_name).choice();
}

// Why the path cannot be opened, in the system's words.
std::string OpenError(const std::string& path) { return platform::HeldFolder::Open(path).error().reason; }

void ExpectChoice(const FolderChoice& choice, const Expected& expected, const std::string& name) {
  EXPECT_EQ(choice.taken, expected.taken) << name;
  EXPECT_EQ(choice.refusal, expected.refusal) << name;
}

TEST(ChooseFolder, UnsuitableFoldersAreRefusedAndChangeNothing) {
  TempFolder root;
  const std::string folder = root.Child("My Folder"), plain = root.Child("plain"), kept = root.Child("kept");
  for (const std::string& path : {folder, plain, kept}) {
    ASSERT_TRUE(std::filesystem::create_directory(ostrel_test::PathOf(path))) << path;
  }
  PutFile(PathInFolder(folder, "notes.txt"), "keep me");
  PutFile(PathInFolder(folder, "kclck.ini"), "ab\r\n");
  PutFile(PathInFolder(plain, "Desktop.ini"), "[.ShellClassInfo]\r\n");
  PutFile(PathInFolder(kept, ".kclck-desktop.ini"), "mine");
  const auto capture = [&] { return std::vector{CaptureFolder(folder), CaptureFolder(plain), CaptureFolder(kept)}; };
  const auto before = capture();
  const struct {
    int direction;
    std::string chosen;
    Expected expected;
  } cases[] = {
      // An empty answer chose nothing: refused, with nothing to tell.
      {kLockDirection, "", {false, std::nullopt}},
      // Kept as chosen: on this system a name may be spaces.
      {kLockDirection, "   ", {false, SelmorMessage{Id::kCannotLock, "   ", ""}}},
      {kLockDirection, "/ab", {false, SelmorMessage{Id::kCannotLock, "/ab", ""}}},
      {kUnlockDirection, "/ab", {false, SelmorMessage{Id::kCannotUnlock, "/ab", ""}}},
      // Characters counted as UTF-16 units: three, and four past the rule.
      {kLockDirection, "/\xC3\xA9\xC3\xA9", {false, SelmorMessage{Id::kCannotLock, "/\xC3\xA9\xC3\xA9", ""}}},
      {kLockDirection, "/\xF0\x9F\x98\x80", {false, SelmorMessage{Id::kCannotLock, "/\xF0\x9F\x98\x80", ""}}},
      // Past the rules of the path, a folder that is not there cannot be held.
      {kUnlockDirection,
       "/a\xF0\x9F\x98\x80",
       {false, SelmorMessage{Id::kCannotOpenFolder, "/a\xF0\x9F\x98\x80", OpenError("/a\xF0\x9F\x98\x80")}}},
      {kLockDirection, folder, {false, SelmorMessage{Id::kAlreadyLocked, "", ""}}},
      {kUnlockDirection, plain, {false, SelmorMessage{Id::kNotLocked, "", ""}}},
      // Told before the password is asked; the engine refuses it all the same.
      {kLockDirection,
       kept,
       {false, SelmorMessage{Id::kKeptCopyInTheWay, PathInFolder(kept, ".kclck-desktop.ini"), ""}}},
      {kLockDirection, plain, {true, std::nullopt}},
  };
  RealFileSystem files;
  for (const auto& c : cases) {
    ExpectChoice(Choose(files, c.direction, Chosen(c.chosen), ReadAsQt), c.expected, c.chosen);
  }
  EXPECT_EQ(capture(), before);
  EXPECT_EQ(FileBytes(PathInFolder(kept, ".kclck-desktop.ini")), "mine");
}

TEST(ChooseFolder, ALockFileThatCannotBeUsedKeepsTheFolderLocked) {
  const struct {
    const char* name;
    std::string bytes;
    bool dangling_link;
    std::string reason;
  } cases[] = {
      {"empty", "", false, "the lock file is empty"},
      {"no password before the line end", "\r\n", false, "the lock file holds no password"},
      {"decodes to nothing", "A\r\n", false, "its password does not decode"},
#ifndef _WIN32  // Wine makes no symbolic links.
      {"a link to nowhere", "", true, "a symbolic link, which is never followed"},
#endif
  };
  TempFolder root;
  const std::string lock_file = root.Child("kclck.ini");
  RealFileSystem files;
  for (const auto& c : cases) {
    std::error_code ignored;
    std::filesystem::remove(ostrel_test::PathOf(lock_file), ignored);
    if (c.dangling_link) {
#ifndef _WIN32
      ASSERT_EQ(symlink(root.Child("nowhere").c_str(), lock_file.c_str()), 0);
#endif
    } else {
      PutFile(lock_file, c.bytes);
    }
    const auto before = CaptureFolder(root.path());
    ExpectChoice(Choose(files, kUnlockDirection, Chosen(root.path()), ReadAsQt),
                 {false, SelmorMessage{Id::kUnreadableLockFile, lock_file, c.reason}}, c.name);
    EXPECT_EQ(CaptureFolder(root.path()), before) << c.name;
  }
}

TEST(ChooseFolder, UnlockingTakesThePasswordTheLockFileHolds) {
  TempFolder root;
  RealFileSystem files;
  ASSERT_TRUE(LockFolder(files, root.path(), kLockDirection, "pass word", kSelmorLockAction, false).ok());
  const FolderChoice choice = Choose(files, kUnlockDirection, Chosen(root.path()), ReadAsQt);
  EXPECT_TRUE(choice.taken);
  EXPECT_EQ(choice.refusal, std::nullopt);
  EXPECT_EQ(choice.stored_password, *EncodePassword(kPasswordKey, "pass word"));
}

#ifndef _WIN32  // Windows names are UTF-16: there is no name that is not valid text.
// Qt's text of a name that is not valid UTF-8 holds U+FFFD instead of its
// bytes and names no folder: refused before any password is asked.
TEST(ChooseFolder, AFolderNameThatIsNotUtf8IsRefusedAtOnce) {
  TempFolder root;
  const std::string bytes = root.Child("caf\xE9"), replacement = root.Child("caf\xEF\xBF\xBD");
  const std::string chosen = ReadAsQt(bytes);
  ASSERT_EQ(chosen, replacement);
  RealFileSystem files;
  const Expected refused{false, SelmorMessage{Id::kUnreadableFolderName, replacement, ""}};
  ASSERT_EQ(mkdir(bytes.c_str(), 0755), 0);
  const struct {
    const char* name;
    int direction;
    ChosenFolder chosen;
    Expected expected;
  } alone[] = {
      {"lock", kLockDirection, Chosen(chosen), refused},
      {"unlock", kUnlockDirection, Chosen(chosen), refused},
      // A toolkit whose bytes for its text do not read back as that text.
      {"other bytes",
       kLockDirection,
       {root.Child("caf\xC3\xA9"), bytes},
       {false, SelmorMessage{Id::kUnreadableFolderName, root.Child("caf\xC3\xA9"), ""}}},
  };
  for (const auto& c : alone) ExpectChoice(Choose(files, c.direction, c.chosen, ReadAsQt), c.expected, c.name);

  // A valid name may hold U+FFFD itself; beside the other one, which reads
  // the same, it is refused too, then taken once alone.
  ASSERT_EQ(mkdir(replacement.c_str(), 0755), 0);
  ExpectChoice(Choose(files, kLockDirection, Chosen(replacement), ReadAsQt), refused, "beside its look-alike");
  ASSERT_EQ(rmdir(bytes.c_str()), 0);
  ExpectChoice(Choose(files, kLockDirection, Chosen(replacement), ReadAsQt), {true, std::nullopt}, "alone");
  ASSERT_TRUE(LockFolder(files, replacement, kLockDirection, "pass word", kSelmorLockAction, false).ok());
  ExpectChoice(Choose(files, kUnlockDirection, Chosen(replacement), ReadAsQt), {true, std::nullopt}, "alone, locked");
}
#endif

}  // namespace
}  // namespace folder_lock

TEST(FolderAsChosen, SpacesAroundThePathGoOnlyWhereNamesCannotHoldThem) {
  struct Case {
    const char* chosen;
    const char* windows;  // what Windows takes; elsewhere the path is kept
  };
  const Case cases[] = {
      {"C:\\twin ", "C:\\twin"},
      {"  C:\\a b  ", "C:\\a b"},
      {"   ", ""},
      {"C:\\plain", "C:\\plain"},
  };
  for (const Case& c : cases) {
#ifdef _WIN32
    EXPECT_EQ(folder_lock::FolderAsChosen(c.chosen), c.windows) << c.chosen;
#else
    EXPECT_EQ(folder_lock::FolderAsChosen(c.chosen), c.chosen) << c.chosen;
#endif
  }
}
