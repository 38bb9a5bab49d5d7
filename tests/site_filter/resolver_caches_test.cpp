#include "site_filter/resolver_caches.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace site_filter {
namespace {

using site_filter_test::ReadText;
using site_filter_test::TempFolder;
using site_filter_test::WriteText;

// A stand-in cache program that records its arguments and environment.
std::string RecordingProgram(const TempFolder& folder, const char* name, int status) {
  const std::string path = folder.File(name);
  WriteText(path, "#!/bin/sh\necho \"$@\" > " + folder.File(name) + ".args\nenv > " +
                      folder.File(name) + ".env\nexit " + std::to_string(status) + "\n");
  chmod(path.c_str(), 0755);
  return path;
}

TEST(FlushResolverCachesTest, FlushesRunningCachesAndSkipsTheOthers) {
  TempFolder folder;
  const std::string marker = folder.File("running");
  WriteText(marker, "");
  const std::string flusher = RecordingProgram(folder, "flusher", 0);
  const std::string failing = RecordingProgram(folder, "failing", 3);
  const std::string idle = RecordingProgram(folder, "idle", 0);
  const std::string gone = folder.File("not-running");
  const std::string missing = folder.File("no-such-program");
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
  EXPECT_EQ(ReadText(flusher + ".args"), "-i hosts\n");
  EXPECT_EQ(ReadText(failing + ".args"), "flush-caches\n");
  EXPECT_FALSE(std::filesystem::exists(idle + ".args"));
  // Only the fixed search path reaches the programs; PWD is the shell's own.
  const std::string env = ReadText(flusher + ".env");
  EXPECT_NE(env.find("PATH=/usr/sbin:/usr/bin:/sbin:/bin\n"), std::string::npos) << env;
  EXPECT_EQ(env.find("HOME="), std::string::npos) << env;
}

}  // namespace
}  // namespace site_filter
