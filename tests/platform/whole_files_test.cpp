#include "platform/whole_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/file_attributes.h"
#include "platform/folder_names.h"
#include "platform/temporary_name.h"
#include "tests/support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/wide_paths.h"
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

// The numbers each system gives for the same refusals.
#ifdef _WIN32
constexpr int kIsFolder = 336;  // ERROR_DIRECTORY_NOT_SUPPORTED
constexpr int kNoFolder = ERROR_PATH_NOT_FOUND;
constexpr int kNoFile = ERROR_FILE_NOT_FOUND;
constexpr int kTooLarge = ERROR_FILE_TOO_LARGE;
#else
constexpr int kIsFolder = EISDIR;
constexpr int kNoFolder = ENOENT;
constexpr int kNoFile = ENOENT;
constexpr int kTooLarge = EFBIG;
#endif

// The rules of selmor's lock files: links refused, at most 16 MiB.
FileRules LockFileRules() {
  FileRules rules;
  rules.largest = 16 * 1024 * 1024;
  return rules;
}

std::size_t EntriesIn(const std::string& folder) { return NamesInFolder(folder).value().size(); }

// Through the system's own call, so that a folder path longer than the
// standard library takes can be made too.
void MakeFolder(const std::string& path) {
#ifdef _WIN32
  ASSERT_TRUE(CreateDirectoryW(WidePath(path).value().c_str(), nullptr)) << path << " " << GetLastError();
#else
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path;
#endif
}

void RemoveFolder(const std::string& path) {
#ifdef _WIN32
  RemoveDirectoryW(WidePath(path).value().c_str());
#else
  rmdir(path.c_str());
#endif
}

TEST(ReplaceWholeFile, WritesEveryByteAndKeepsPermissions) {
  TempFolder folder;
  const std::string file = folder.Child("kclck.ini");
  const std::string bytes("\x96\x95\0\r\n", 5);
  ASSERT_TRUE(ReplaceWholeFile(file, bytes, LockFileRules()).ok());
  EXPECT_EQ(FileBytes(file), bytes);

#ifdef _WIN32
  // Hidden and System stay; Wine keeps the Archive bit it gives every file.
  ASSERT_FALSE(WriteFileAttributes(file, kAttributeHidden | kAttributeSystem));
  ASSERT_TRUE(ReplaceWholeFile(file, "new", LockFileRules()).ok());
  EXPECT_EQ(FileBytes(file), "new");
  const DWORD attributes = GetFileAttributesW(WidePath(file).value().c_str());
  EXPECT_EQ(attributes & ~FILE_ATTRIBUTE_ARCHIVE, DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});
#else
  ASSERT_EQ(chmod(file.c_str(), 0604), 0);
  ASSERT_TRUE(ReplaceWholeFile(file, "new", LockFileRules()).ok());
  EXPECT_EQ(FileBytes(file), "new");
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
#endif
  EXPECT_EQ(EntriesIn(folder.path()), 1u);  // no temporary left behind
}

TEST(ReplaceWholeFile, RefusesLinksAndFoldersAndLeavesNothingBehind) {
  TempFolder folder;
  const std::string target = folder.Child("target"), link = folder.Child("Desktop.ini");
  const std::string dir = folder.Child("kclck.ini");
  PutFile(target, "mine");
  MakeFolder(dir);
  struct Case {
    std::string path;
    int error;
  };
  std::vector<Case> cases = {{dir, kIsFolder}, {folder.Child("missing") + ostrel_test::kSeparator + "x", kNoFolder}};
#ifndef _WIN32  // Wine makes no symbolic links: CreateSymbolicLinkW succeeds and leaves nothing.
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  cases.push_back({link, ELOOP});
#endif
  for (const auto& c : cases) {
    const FileOutcome outcome = ReplaceWholeFile(c.path, "written", LockFileRules());
    ASSERT_FALSE(outcome.ok()) << c.path;
    EXPECT_EQ(outcome.error.number, c.error) << c.path;
  }
  EXPECT_EQ(FileBytes(target), "mine");
  EXPECT_EQ(EntriesIn(folder.path()), cases.size());  // the target, the folder, any link: no temporary
}

TEST(ReadWholeFile, ReadsOnlyRegularFiles) {
  TempFolder folder;
  const std::string file = folder.Child("f"), link = folder.Child("l"), fifo = folder.Child("p");
  PutFile(file, std::string(10000, 'z'));
  EXPECT_EQ(ReadWholeFile(file, LockFileRules()).content, std::string(10000, 'z'));
  EXPECT_TRUE(FileExistsNoFollow(file));
  EXPECT_FALSE(FileExistsNoFollow(folder.path()));
  struct Case {
    std::string path;
    int error;
  };
  std::vector<Case> cases = {{folder.path(), kIsFolder}};
#ifndef _WIN32  // Wine makes no symbolic links, and Windows has no FIFOs in folders.
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(symlink(folder.Child("none").c_str(), folder.Child("dangling").c_str()), 0);
  EXPECT_TRUE(FileExistsNoFollow(link));
  EXPECT_TRUE(FileExistsNoFollow(folder.Child("dangling")));
  cases.push_back({link, ELOOP});
  cases.push_back({fifo, EINVAL});
#endif
  for (const auto& c : cases) {
    const WholeFile read = ReadWholeFile(c.path, LockFileRules());
    ASSERT_FALSE(read.outcome.ok()) << c.path;
    EXPECT_EQ(read.outcome.error.number, c.error) << c.path;
  }
  // Nothing at the path is told apart from a failure.
  const WholeFile none = ReadWholeFile(folder.Child("none"), LockFileRules());
  EXPECT_TRUE(none.missing);
  EXPECT_TRUE(none.outcome.ok());
}

// The comparison just before the replace: a file another program changed
// since it was read is left as that program wrote it, whatever the change
// and wherever it falls in a file larger than one piece read; with the file
// watched as well (where the system can, the read is skipped when nothing
// touched the file), and a file only written again with the same bytes, or
// another file with them renamed over it, is still replaced. Known only as
// this process wrote it (its watch, not its bytes), a file is replaced only
// where nothing touched it: same bytes or not, a write counts as a change.
TEST(ReplaceWholeFile, ReplacesOnlyAFileStillAsItWasRead) {
  const std::string read(200000, 'r');
  std::string last_byte = read;
  last_byte.back() = 'x';
  std::string first_byte = read;
  first_byte.front() = 'x';
  enum class Meanwhile { kNothing, kWritten, kRenamedOver, kRemoved };
  struct Case {
    const char* what;
    Meanwhile meanwhile;
    std::string bytes;  // what the file holds after that
    bool replaced;
  };
  const std::vector<Case> cases = {
      {"untouched", Meanwhile::kNothing, read, true},
      {"written again with the same bytes", Meanwhile::kWritten, read, true},
      {"another file with the same bytes renamed over it", Meanwhile::kRenamedOver, read, true},
      {"its last byte changed", Meanwhile::kWritten, last_byte, false},
      {"its first byte changed", Meanwhile::kWritten, first_byte, false},
      {"another file with its first byte changed renamed over it", Meanwhile::kRenamedOver, first_byte, false},
      {"a line appended", Meanwhile::kWritten, read + "x\n", false},
      {"cut short", Meanwhile::kWritten, read.substr(0, read.size() - 1), false},
      {"emptied", Meanwhile::kWritten, std::string(), false},
      {"removed", Meanwhile::kRemoved, std::string(), false},
  };
  enum class Known { kRead, kReadWatched, kAsWritten };
  for (const Known known : {Known::kRead, Known::kReadWatched, Known::kAsWritten}) {
    FileRules rules = LockFileRules();
    rules.watch_changes = known != Known::kRead;
    const char* const how[] = {"", ", watched", ", as written"};
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + how[static_cast<int>(known)];
      TempFolder folder;
      const std::string file = folder.Child("f");
      WholeFile before;
      if (known == Known::kAsWritten) {
        const std::string_view piece = read;
        ASSERT_TRUE(ReplaceWholeFile(file, {&piece, 1}, rules, nullptr, &before).ok()) << what;
        if (!before.watch) GTEST_SKIP() << "the temporary folder's file system is not watched here";
        EXPECT_EQ(before.unheld_size, read.size()) << what;
      } else {
        PutFile(file, read);
        before = ReadWholeFile(file, rules);
      }
      const bool replaced = c.replaced && (known != Known::kAsWritten || c.meanwhile == Meanwhile::kNothing);
      switch (c.meanwhile) {
        case Meanwhile::kNothing: break;
        case Meanwhile::kWritten: PutFile(file, c.bytes); break;
        case Meanwhile::kRenamedOver:
          PutFile(folder.Child("other"), c.bytes);
          std::filesystem::rename(folder.Child("other"), file);
          break;
        case Meanwhile::kRemoved: ASSERT_FALSE(RemoveFile(file).has_value()) << what; break;
      }
      const FileOutcome outcome = ReplaceWholeFile(file, "new", rules, &before);
      EXPECT_EQ(outcome.ok(), replaced) << what;
      EXPECT_EQ(ChangedMeanwhile(outcome), !replaced) << what;
      if (c.meanwhile != Meanwhile::kRemoved) {
        EXPECT_EQ(FileBytes(file), replaced ? "new" : c.bytes) << what;
      } else {
        EXPECT_FALSE(FileExistsNoFollow(file)) << what;
      }
      const std::size_t left = c.meanwhile != Meanwhile::kRemoved ? 1U : 0U;
      EXPECT_EQ(EntriesIn(folder.path()), left) << what << ": a temporary file was left";
    }
  }
}

// More pieces than one system call takes, empty ones among them, and an
// empty piece alone: the file holds them one after the other.
TEST(ReplaceWholeFile, WritesPiecesOneAfterTheOther) {
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) texts.push_back(i % 7 == 0 ? std::string() : "line " + std::to_string(i) + "\n");
  for (const long count : {1L, 2L, static_cast<long>(texts.size())}) {
    const std::vector<std::string_view> pieces(texts.begin(), texts.begin() + count);
    TempFolder folder;
    const std::string file = folder.Child("f");
    ASSERT_TRUE(ReplaceWholeFile(file, pieces, LockFileRules()).ok()) << count;
    std::string expected;
    for (const std::string_view piece : pieces) expected.append(piece);
    EXPECT_EQ(FileBytes(file), expected) << count;
  }
}

TEST(ReadWholeFile, FollowsLinksAndLimitsSizeOnlyWhereTheRulesSay) {
  TempFolder folder;
  const std::string file = folder.Child("f"), link = folder.Child("l");
  PutFile(file, std::string(17, 'y'));
  struct Case {
    std::string path;
    bool follow_links;
    std::size_t largest;
    int error;  // 0: the 17 bytes are read
  };
  std::vector<Case> cases = {{file, false, 0, 0}, {file, false, 17, 0}, {file, false, 16, kTooLarge}};
#ifndef _WIN32  // Wine makes no symbolic links.
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  cases.insert(cases.end(), {{link, true, 0, 0}, {link, false, 0, ELOOP}, {link, true, 16, EFBIG}});
#endif
  for (const auto& c : cases) {
    FileRules rules;
    rules.follow_links = c.follow_links;
    rules.largest = c.largest;
    const WholeFile read = ReadWholeFile(c.path, rules);
    const std::string row =
        c.path + " follow " + std::to_string(c.follow_links) + " largest " + std::to_string(c.largest);
    EXPECT_EQ(read.outcome.error.number, c.error) << row;
    EXPECT_EQ(read.content, c.error == 0 ? std::string(17, 'y') : "") << row;
  }
}

TEST(IsTemporaryName, KnowsOnlyTheNamesItsWritesGive) {
  const std::string given =
      TemporaryName("/etc/hosts", "tarvik", reinterpret_cast<const unsigned char*>("01234567"), 8);
  struct Case {
    std::string name;
    bool ours;
  };
  const Case cases[] = {
      {given, true},
      {".hosts.tarvik-0123456789abcdef", true},
      {".hosts.tarvik-0123456789abcdeF", false},  // not a digit it writes
      {".hosts.tarvik-0123456789abcde", false},   // one digit short
      {".hosts.tarvik-0123456789abcdef0", false},
      {"hosts.tarvik-0123456789abcdef0", false},  // no leading dot, as long
      {".hostsXtarvik-0123456789abcdef", false},
      {".hosts.tarvikX0123456789abcdef", false},
      {".hosts.tarvi-k0123456789abcdef", false},
      {".other.tarvik-0123456789abcdef", false},
      {".hosts.selmor-0123456789abcdef", false},
      {".hosts.tarvik.undo", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTemporaryName(c.name, "/etc/hosts", "tarvik"), c.ours) << c.name;
}

#ifndef _WIN32  // Windows files have no mode: a new one takes its folder's rights.
TEST(ReplaceWholeFile, GivesTheModeTheRulesSay) {
  TempFolder folder;
  const std::string kept = folder.Child("kept"), fresh = folder.Child("fresh");
  PutFile(kept, "old");
  // Set-id bits too: the mode is given after the bytes are written, which clear them.
  ASSERT_EQ(chmod(kept.c_str(), 02750), 0);
  FileRules rules;
  rules.new_file_mode = 0640;
  ASSERT_TRUE(ReplaceWholeFile(kept, "new", rules).ok());
  ASSERT_TRUE(ReplaceWholeFile(fresh, "new", rules).ok());
  struct stat info {};
  ASSERT_EQ(stat(kept.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 02750u);
  ASSERT_EQ(stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FileBytes(kept), "new");
  EXPECT_EQ(EntriesIn(folder.path()), 2u);
}
#endif

TEST(RemoveFile, RemovesFilesAndLinksButNotFolders) {
  TempFolder folder;
  const std::string file = folder.Child("f"), link = folder.Child("l");
  PutFile(file, "x");
#ifdef _WIN32
  ASSERT_FALSE(WriteFileAttributes(file, kAttributeReadOnly));
#else  // Wine makes no symbolic links.
  ASSERT_EQ(chmod(file.c_str(), 0400), 0);
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  EXPECT_FALSE(RemoveFile(link));
  EXPECT_EQ(FileBytes(file), "x");  // the link went, not its target
#endif
  EXPECT_FALSE(RemoveFile(file));  // read-only too
  EXPECT_FALSE(FileExistsNoFollow(file));
  EXPECT_EQ(RemoveFile(file)->number, kNoFile);
  EXPECT_EQ(RemoveFile(folder.path())->number, kIsFolder);
}

// Any folder name and any depth: the paths are UTF-16 with the long-path
// prefix inside on Windows.
TEST(WholeFiles, RoundTripInFoldersOfAnyNameAndDepth) {
  TempFolder folder;
  const std::string named = folder.Child("Ordner \xC3\xA9 \xD0\x96 \xE4\xB8\xAD \xF0\x9F\x98\x80");
  MakeFolder(named);
  std::vector<std::string> deep_folders;
  std::string deep = folder.path();
  while (deep.size() <= 300) {
    deep += ostrel_test::kSeparator + std::string(60, 'd');
    MakeFolder(deep);
    deep_folders.push_back(deep);
  }
  for (const std::string& where : {named, deep}) {
    const std::string file = where + ostrel_test::kSeparator + "kclck.ini";
    ASSERT_TRUE(ReplaceWholeFile(file, "first", LockFileRules()).ok()) << file;
    ASSERT_TRUE(ReplaceWholeFile(file, "second", LockFileRules()).ok()) << file;
    EXPECT_EQ(ReadWholeFile(file, LockFileRules()).content, "second") << file;
    const auto names = NamesInFolder(where);
    ASSERT_TRUE(names.ok()) << file << ": " << names.error().reason;
    EXPECT_EQ(names.value(), std::vector<std::string>{"kclck.ini"}) << file;
    ASSERT_FALSE(WriteFileAttributes(file, kAttributeHidden)) << file;
    const auto attributes = ReadFileAttributes(file);
    ASSERT_TRUE(attributes.ok()) << file << ": " << attributes.error().reason;
    EXPECT_EQ(attributes.value() & kAttributeHidden, kAttributeHidden) << file;
    EXPECT_TRUE(FileExistsNoFollow(file)) << file;
    EXPECT_FALSE(RemoveFile(file)) << file;
  }
  EXPECT_EQ(NamesInFolder(folder.path()).value().size(), 2u);
  // The standard library may not reach that deep: the folders go here.
  for (auto it = deep_folders.rbegin(); it != deep_folders.rend(); ++it) RemoveFolder(*it);
}

#ifndef _WIN32  // Wine makes no symbolic links, and Windows resolves at each step.
TEST(ResolveForWriting, GivesTheFileALinkLeadsToAndFollowsNoMoreLinks) {
  TempFolder folder;
  const std::string file = folder.Child("f"), link = folder.Child("l"), dangling = folder.Child("d");
  PutFile(file, "x");
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  ASSERT_EQ(symlink(folder.Child("none").c_str(), dangling.c_str()), 0);
  const std::string resolved = std::filesystem::canonical(file).string();
  struct Case {
    std::string path;
    bool follow_links;
    std::string target;
    bool still_follows;  // whether the steps still follow links
  };
  const Case cases[] = {
      {link, true, resolved, false},
      {file, true, resolved, false},
      {link, false, link, false},
      // Left for the steps, which refuse a dangling link or make a new file.
      {dangling, true, dangling, true},
      {folder.Child("new"), true, folder.Child("new"), true},
  };
  for (const Case& c : cases) {
    FileRules rules;
    rules.follow_links = c.follow_links;
    const WriteTarget target = ResolveForWriting(c.path, rules);
    EXPECT_EQ(target.path, c.target) << c.path;
    EXPECT_EQ(target.rules.follow_links, c.still_follows) << c.path;
  }
}
#endif

}  // namespace
}  // namespace platform
