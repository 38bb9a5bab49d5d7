#include "platform/change_watch.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using ostrel_test::PutFile;
using ostrel_test::TempFolder;

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status;
}

// Every way another program can change the file after it was opened, each
// told by the watch; only a file nothing touched is untouched. A write
// through a memory mapping is told by its times, which the kernel may keep
// when it falls in the same clock tick: it is made after a tick has passed.
TEST(ChangeWatch, TellsOfEveryChangeToTheFileAfterItWasOpened) {
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> change;
  };
  const std::vector<Case> cases = {
      {"nothing", nullptr},
      {"read again", [](const std::string& file) { ostrel_test::FileBytes(file); }},
      {"written with the same bytes", [](const std::string& file) { PutFile(file, "old\n"); }},
      {"appended to",
       [](const std::string& file) {
         const int fd = open(file.c_str(), O_WRONLY | O_APPEND);
         ASSERT_EQ(write(fd, "x", 1), 1);
         close(fd);
       }},
      {"made read-only", [](const std::string& file) { ASSERT_EQ(chmod(file.c_str(), 0444), 0); }},
      {"renamed over",
       [](const std::string& file) {
         PutFile(file + ".new", "old\n");
         ASSERT_EQ(std::rename((file + ".new").c_str(), file.c_str()), 0);
       }},
      {"removed and made anew",
       [](const std::string& file) {
         ASSERT_EQ(unlink(file.c_str()), 0);
         PutFile(file, "old\n");
       }},
      {"written through a memory mapping",
       [](const std::string& file) {
         usleep(20000);
         const int fd = open(file.c_str(), O_RDWR);
         void* bytes = mmap(nullptr, 4, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
         ASSERT_NE(bytes, MAP_FAILED);
         static_cast<char*>(bytes)[0] = 'n';
         msync(bytes, 4, MS_SYNC);
         munmap(bytes, 4);
         close(fd);
       }},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string file = folder.Child("hosts");
    PutFile(file, "old\n");
    const int fd = open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const std::shared_ptr<const ChangeWatch> watch = ChangeWatch::Start(fd);
    close(fd);
    if (!watch) GTEST_SKIP() << "the temporary folder's file system is not watched here";
    if (c.change) c.change(file);
    const bool untouched = watch->Untouched(StatusOf(file));
    const bool unchanged = c.change == nullptr || std::string(c.what) == "read again";
    EXPECT_EQ(untouched, unchanged) << c.what;
    EXPECT_EQ(watch->Untouched(StatusOf(file)), untouched) << c.what << ": asking again answers the same";
  }
}

// The process keeps one queue for every watch: two watches of one file at
// once are told of its change both, ending one leaves the other watching,
// and a watch started after others ended starts untouched.
TEST(ChangeWatch, WatchesOfOneFileAtOnceAreEachTold) {
  TempFolder folder;
  const std::string file = folder.Child("hosts");
  PutFile(file, "old\n");
  const int fd = open(file.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  auto first = ChangeWatch::Start(fd);
  auto second = ChangeWatch::Start(fd);
  if (!first || !second) GTEST_SKIP() << "the temporary folder's file system is not watched here";
  first.reset();
  EXPECT_TRUE(second->Untouched(StatusOf(file)));
  PutFile(file, "new\n");
  EXPECT_FALSE(second->Untouched(StatusOf(file)));
  second.reset();
  const auto fresh = ChangeWatch::Start(fd);
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->Untouched(StatusOf(file)));
  close(fd);
}

// Where the kernel is not told of every write (here /proc, whose files change
// without one), no watch is made and the caller compares the bytes.
TEST(ChangeWatch, WatchesOnlyLocalFileSystems) {
  const int fd = open("/proc/self/status", O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(ChangeWatch::Start(fd), nullptr);
  close(fd);
}

}  // namespace
}  // namespace platform
