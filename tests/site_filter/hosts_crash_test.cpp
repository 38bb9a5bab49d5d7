// A writer killed at any moment must leave the hosts file whole: the old
// content or the new, never a mix, a truncation or nothing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "site_filter/hosts_block.h"
#include "site_filter/hosts_writer.h"
#include "support/write_list.h"
#include "tests/support/temp_folder.h"
#include "tests/site_filter/support/spliced_file.h"

namespace site_filter {
namespace {

using site_filter_test::WriteList;

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;
using Clock = std::chrono::steady_clock;

const std::string kForeign = "127.0.0.1\tlocalhost\n::1 localhost ip6-localhost\n10.0.0.7 printer\n";

std::vector<std::string> Names(int count, const std::string& suffix) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("site-" + std::to_string(i) + suffix);
  return names;
}

std::string Expected(const std::vector<std::string>& names) {
  return site_filter_test::SplicedFile(kForeign, names, kHostsLineEnd).value();
}

// The seed of the kill moments: OSTREL_TEST_SEED when set, else a fixed one.
std::uint32_t Seed() {
  const char* text = std::getenv("OSTREL_TEST_SEED");
  return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 20261212u;
}

// Removes the temporary files a killed writer may leave beside the file, and
// fails on anything else that should not be there.
void SweepFolder(const TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name == "hosts") continue;
    EXPECT_EQ(name.rfind(".hosts.tarvik-", 0), 0u) << "unexpected file " << name;
    std::filesystem::remove(entry.path());
  }
}

TEST(HostsFileCrash, KilledWriterLeavesOldOrNewContent) {
  const std::uint32_t seed = Seed();
  std::cout << "kill moments seeded with " << seed << " (set OSTREL_TEST_SEED to repeat another)\n";
  std::mt19937 random(seed);
  const std::vector<std::string> first = Names(3000, ".example");
  const std::vector<std::string> second = Names(4000, ".example.org");
  const std::string first_content = Expected(first);
  const std::string second_content = Expected(second);

  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  // A write timed here is the first guess of how long one takes; the child's
  // own writes, timed below, raise it (a sanitized child is much slower).
  auto started = Clock::now();
  ASSERT_TRUE(WriteList(hosts, first).ok());
  Clock::duration one_write = Clock::now() - started;
  ASSERT_EQ(FileBytes(hosts), first_content);

  constexpr int kKills = 200;
  std::uniform_int_distribution<int> writes_to_wait_for(0, 1);
  std::uniform_real_distribution<double> part_of_a_write(0.0, 1.5);
  int saw_first = 0;
  int saw_second = 0;
  for (int kill_number = 0; kill_number < kKills; ++kill_number) {
    // The child says 'g' as it starts and 'w' after every completed write.
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(progress[0]);
      const char started_mark = 'g', written_mark = 'w';
      if (write(progress[1], &started_mark, 1) != 1) _exit(3);
      for (;;) {
        if (!WriteList(hosts, second).ok()) _exit(1);
        if (write(progress[1], &written_mark, 1) != 1) _exit(3);
        if (!WriteList(hosts, first).ok()) _exit(2);
        if (write(progress[1], &written_mark, 1) != 1) _exit(3);
      }
    }
    close(progress[1]);
    char mark = 0;
    ASSERT_EQ(read(progress[0], &mark, 1), 1);
    started = Clock::now();
    const int wait_for = writes_to_wait_for(random);
    for (int done = 0; done < wait_for; ++done) ASSERT_EQ(read(progress[0], &mark, 1), 1);
    if (wait_for > 0) one_write = std::max(one_write, Clock::now() - started);
    // Then waits by watching the clock, somewhere within the next write.
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(one_write * part_of_a_write(random));
    while (Clock::now() < deadline) {
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    const std::string content = FileBytes(hosts);
    if (content == first_content) {
      ++saw_first;
    } else if (content == second_content) {
      ++saw_second;
    } else {
      FAIL() << "kill " << kill_number << " (seed " << seed << ") left " << content.size()
             << " bytes that are neither the old nor the new content";
    }
    SweepFolder(folder);
  }
  std::cout << "after " << kKills << " kills: " << saw_first << " times the first list, " << saw_second
            << " times the second\n";
  // The kills must have landed both before and after a completed write.
  EXPECT_GT(saw_first, 0);
  EXPECT_GT(saw_second, 0);
}

}  // namespace
}  // namespace site_filter
