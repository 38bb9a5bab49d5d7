#include "platform/whole_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

// The rules of selmor's lock files: links refused, at most 16 MiB.
FileRules LockFileRules() {
  FileRules rules;
  rules.largest = 16 * 1024 * 1024;
  return rules;
}

std::size_t EntriesIn(const std::string& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(ReplaceWholeFile, WritesEveryByteAndKeepsPermissions) {
  TempFolder folder;
  const std::string file = folder.Child("kclck.ini");
  const std::string bytes("\x96\x95\0\r\n", 5);
  ASSERT_TRUE(ReplaceWholeFile(file, bytes, LockFileRules()).ok());
  EXPECT_EQ(FileBytes(file), bytes);

  ASSERT_EQ(chmod(file.c_str(), 0604), 0);
  ASSERT_TRUE(ReplaceWholeFile(file, "new", LockFileRules()).ok());
  EXPECT_EQ(FileBytes(file), "new");
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  EXPECT_EQ(EntriesIn(folder.path()), 1u);  // no temporary left behind
}

TEST(ReplaceWholeFile, RefusesLinksAndFoldersAndLeavesNothingBehind) {
  TempFolder folder;
  const std::string target = folder.Child("target"), link = folder.Child("Desktop.ini");
  const std::string dir = folder.Child("kclck.ini");
  PutFile(target, "mine");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {{link, ELOOP}, {dir, EISDIR}, {folder.Child("missing/x"), ENOENT}};
  for (const auto& c : cases) {
    const FileOutcome outcome = ReplaceWholeFile(c.path, "written", LockFileRules());
    ASSERT_FALSE(outcome.ok()) << c.path;
    EXPECT_EQ(outcome.error.number, c.error) << c.path;
  }
  EXPECT_EQ(FileBytes(target), "mine");
  EXPECT_EQ(EntriesIn(folder.path()), 3u);
}

TEST(ReadWholeFile, ReadsOnlyRegularFiles) {
  TempFolder folder;
  const std::string file = folder.Child("f"), link = folder.Child("l"), fifo = folder.Child("p");
  PutFile(file, std::string(10000, 'z'));
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ReadWholeFile(file, LockFileRules()).content, std::string(10000, 'z'));
  ASSERT_EQ(symlink(folder.Child("none").c_str(), folder.Child("dangling").c_str()), 0);
  EXPECT_TRUE(FileExistsNoFollow(link));
  EXPECT_TRUE(FileExistsNoFollow(folder.Child("dangling")));
  EXPECT_FALSE(FileExistsNoFollow(folder.path()));
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {{link, ELOOP}, {fifo, EINVAL}, {folder.path(), EISDIR}};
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

TEST(ReadWholeFile, FollowsLinksAndLimitsSizeOnlyWhereTheRulesSay) {
  TempFolder folder;
  const std::string file = folder.Child("f"), link = folder.Child("l");
  PutFile(file, std::string(17, 'y'));
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  struct Case {
    std::string path;
    bool follow_links;
    std::size_t largest;
    int error;  // 0: the 17 bytes are read
  };
  const Case cases[] = {
      {file, false, 0, 0}, {file, false, 17, 0},    {file, false, 16, EFBIG},
      {link, true, 0, 0},  {link, false, 0, ELOOP}, {link, true, 16, EFBIG},
  };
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

TEST(RemoveFile, RemovesFilesAndLinksButNotFolders) {
  TempFolder folder;
  const std::string file = folder.Child("f"), link = folder.Child("l");
  PutFile(file, "x");
  ASSERT_EQ(chmod(file.c_str(), 0400), 0);
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  EXPECT_FALSE(RemoveFile(link));
  EXPECT_EQ(FileBytes(file), "x");  // the link went, not its target
  EXPECT_FALSE(RemoveFile(file));   // read-only too
  EXPECT_FALSE(FileExistsNoFollow(file));
  EXPECT_EQ(RemoveFile(file)->number, ENOENT);
  EXPECT_EQ(RemoveFile(folder.path())->number, EISDIR);
}

}  // namespace
}  // namespace platform
