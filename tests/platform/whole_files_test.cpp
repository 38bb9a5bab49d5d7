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

std::size_t EntriesIn(const std::string& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(ReplaceWholeFile, WritesEveryByteAndKeepsPermissions) {
  TempFolder folder;
  const std::string file = folder.Child("kclck.ini");
  const std::string bytes("\x96\x95\0\r\n", 5);
  ASSERT_FALSE(ReplaceWholeFile(file, bytes));
  EXPECT_EQ(FileBytes(file), bytes);

  ASSERT_EQ(chmod(file.c_str(), 0604), 0);
  ASSERT_FALSE(ReplaceWholeFile(file, "new"));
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
    const auto error = ReplaceWholeFile(c.path, "written");
    ASSERT_TRUE(error) << c.path;
    EXPECT_EQ(error->number, c.error) << c.path;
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
  EXPECT_EQ(ReadWholeFile(file).value(), std::string(10000, 'z'));
  ASSERT_EQ(symlink(folder.Child("none").c_str(), folder.Child("dangling").c_str()), 0);
  EXPECT_TRUE(FileExistsNoFollow(link));
  EXPECT_TRUE(FileExistsNoFollow(folder.Child("dangling")));
  EXPECT_FALSE(FileExistsNoFollow(folder.path()));
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {{link, ELOOP}, {fifo, EINVAL}, {folder.path(), EISDIR}, {folder.Child("none"), ENOENT}};
  for (const auto& c : cases) {
    const auto read = ReadWholeFile(c.path);
    ASSERT_FALSE(read.ok()) << c.path;
    EXPECT_EQ(read.error().number, c.error) << c.path;
  }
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
