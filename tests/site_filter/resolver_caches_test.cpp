#include "site_filter/resolver_caches.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/temp_folder.h"

namespace site_filter {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

// A stand-in cache program that records its arguments and environment.
std::string RecordingProgram(const TempFolder& folder, const char* name, int status) {
  const std::string path = folder.Child(name);
  PutFile(path, "#!/bin/sh\necho \"$@\" > " + folder.Child(name) + ".args\nenv > " + folder.Child(name) +
                    ".env\nexit " + std::to_string(status) + "\n");
  chmod(path.c_str(), 0755);
  return path;
}

TEST(FlushResolverCachesTest, FlushesRunningCachesAndSkipsTheOthers) {
  TempFolder folder;
  const std::string marker = folder.Child("running");
  PutFile(marker, "");
  const std::string flusher = RecordingProgram(folder, "flusher", 0);
  const std::string failing = RecordingProgram(folder, "failing", 3);
  const std::string idle = RecordingProgram(folder, "idle", 0);
  const std::string gone = folder.Child("not-running");
  const std::string missing = folder.Child("no-such-program");
  const ResolverCache caches[] = {
      {"first", marker.c_str(), flusher.c_str(), {"-i", "hosts"}},
      {"second", gone.c_str(), idle.c_str(), {}},
      {"third", marker.c_str(), missing.c_str(), {}},
      {"fourth", marker.c_str(), failing.c_str(), {"flush-caches"}},
  };
  const FlushReport report = FlushResolverCaches(caches);
  EXPECT_EQ(report.flushed, std::vector<std::string>{"first"});
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_NE(report.problems[0].find("status 3"), std::string::npos) << report.problems[0];
  EXPECT_EQ(FileBytes(flusher + ".args"), "-i hosts\n");
  EXPECT_EQ(FileBytes(failing + ".args"), "flush-caches\n");
  EXPECT_FALSE(std::filesystem::exists(idle + ".args"));
  // Only the fixed search path reaches the programs; PWD is the shell's own.
  const std::string env = FileBytes(flusher + ".env");
  EXPECT_NE(env.find("PATH=/usr/sbin:/usr/bin:/sbin:/bin\n"), std::string::npos) << env;
  EXPECT_EQ(env.find("HOME="), std::string::npos) << env;
}

// A hung cache program is stopped after the time limit, its children with it,
// so neither the window nor the root helper waits on it.
TEST(FlushResolverCachesTest, AHungCacheIsStoppedAfterTheTimeLimit) {
  TempFolder folder;
  const std::string marker = folder.Child("running");
  PutFile(marker, "");
  const std::string hung = folder.Child("hung");
  // The child sleep keeps the outputs open after the shell itself is gone.
  PutFile(hung, "#!/bin/sh\necho $$ > " + folder.Child("pid") + "\nsleep 600 &\necho $! >> " + folder.Child("pid") +
                    "\nwait\n");
  chmod(hung.c_str(), 0755);
  const ResolverCache caches[] = {{"stuck", marker.c_str(), hung.c_str(), {}}};
  const FlushReport report = FlushResolverCaches(caches, std::chrono::milliseconds(300));
  EXPECT_TRUE(report.flushed.empty());
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_NE(report.problems[0].find("within 300 ms and was stopped"), std::string::npos) << report.problems[0];
  // A kill lands asynchronously: each process must be gone, or a zombie of an
  // exited parent waiting for init, within a generous bound.
  const auto ended = [](int pid) {
    const std::string state = FileBytes("/proc/" + std::to_string(pid) + "/stat");
    return state.empty() || state.find(") Z") != std::string::npos;
  };
  std::istringstream pids(FileBytes(folder.Child("pid")));
  for (int pid = 0; pids >> pid;) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ended(pid) && std::chrono::steady_clock::now() < bound) std::this_thread::yield();
    EXPECT_TRUE(ended(pid)) << pid << ": " << FileBytes("/proc/" + std::to_string(pid) + "/stat");
  }
}

}  // namespace
}  // namespace site_filter
