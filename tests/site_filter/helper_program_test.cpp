#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "site_filter/helper_protocol.h"
#include "site_filter/program_run.h"
#include "site_filter/system_hosts_writer.h"
#include "tests/support/temp_folder.h"

namespace site_filter {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

const std::string kLocal = "127.0.0.1 localhost\n::1 localhost\n";
const std::string kBlockAB =
    "# BEGIN Ostrel Tarvik\n127.0.0.1       a.com\n127.0.0.1       b.com\n# END Ostrel Tarvik\n";
const std::string kTestHosts = HOSTS_HELPER_TESTPATH_HOSTS;

struct ProgramCase {
  const char* name;
  std::string hosts_before;
  std::vector<std::string> arguments;
  std::string input;
  int status;
  std::string hosts_after;
  const char* line_part;
};

class HelperProgramTest : public testing::TestWithParam<ProgramCase> {
 protected:
  void TearDown() override { unlink(kTestHosts.c_str()); }
};

TEST_P(HelperProgramTest, AnswersWithStatusAndOneLine) {
  const ProgramCase& c = GetParam();
  PutFile(kTestHosts, c.hosts_before);
  const ProgramOutcome ran = RunProgram(HOSTS_HELPER_TESTPATH, c.arguments, c.input);
  ASSERT_TRUE(ran.started);
  EXPECT_EQ(ran.exit_status, c.status);
  ASSERT_FALSE(ran.output.empty());
  const std::string line = ran.output.substr(0, ran.output.find('\n'));
  EXPECT_NE(line.find(c.line_part), std::string::npos) << ran.output;
  // A refusal is one line; a write ends with the names and the end line.
  EXPECT_TRUE(c.status != 0 ? ran.output == line + "\n" : ran.output.ends_with("\nend\n")) << ran.output;
  EXPECT_EQ(FileBytes(kTestHosts), c.hosts_after);
}

const std::string kDamaged = kLocal + "# BEGIN Ostrel Tarvik\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HelperProgramTest,
    testing::Values(
        ProgramCase{"Written", kLocal, {}, "add a.com\nadd b.com\nend\n", 0, kLocal + kBlockAB, "was written"},
        ProgramCase{"ArgumentsAreIgnored",
                    kLocal,
                    {"/tmp/elsewhere", "--help"},
                    "add a.com\nadd b.com\nend\n",
                    0,
                    kLocal + kBlockAB,
                    "was written"},
        ProgramCase{"RefusedItem", kLocal, {}, "add a.com\nadd 1.2.3.4 bank.com#\nend\n", 2, kLocal, "Line 2"},
        // Closed or cut off: never taken as an empty list.
        ProgramCase{"ClosedInput", kLocal + kBlockAB, {}, "", 2, kLocal + kBlockAB, "input is empty"},
        ProgramCase{"CutOff", kLocal + kBlockAB, {}, "add c.com\n", 2, kLocal + kBlockAB, "no end line"},
        ProgramCase{"DamagedBlock", kDamaged, {}, "add a.com\nend\n", 3, kDamaged, "damaged"}),
    [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// Whether this process may raise a hard limit (root with CAP_SYS_RESOURCE,
// which containers often withhold), tried in a child.
bool CanRaiseHardLimits() {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit low{100, 100};
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    _exit(setrlimit(RLIMIT_FSIZE, &low) == 0 && setrlimit(RLIMIT_FSIZE, &unlimited) == 0 ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file-size limit set by the caller: with the right to, the helper lifts it
// and writes the whole file; without it, the write fails whole and leaves no
// temporary file behind. Never a cut-off file, never a kill half way.
TEST(HelperProgramLimits, AFileSizeLimitNeverCutsTheFile) {
  if (access("/usr/bin/prlimit", X_OK) != 0) GTEST_SKIP() << "prlimit is not installed";
  PutFile(kTestHosts, kLocal);
  const std::string input = "fill\nend\n";
  const ProgramOutcome ran =
      RunProgram("/usr/bin/prlimit", {"--fsize=100:100", "--core=1000000:1000000", HOSTS_HELPER_TESTPATH}, input);
  ASSERT_TRUE(ran.started);
  const std::string after = FileBytes(kTestHosts);
  if (CanRaiseHardLimits()) {
    EXPECT_EQ(ran.exit_status, 0) << ran.output;
    EXPECT_NE(after.find("www.spankbang.com\n# END Ostrel Tarvik\n"), std::string::npos);
  } else {
    EXPECT_EQ(ran.exit_status, static_cast<int>(HelperStatus::kWriteFailed)) << ran.output;
    EXPECT_EQ(after, kLocal);
  }
  const std::string folder = kTestHosts.substr(0, kTestHosts.rfind('/'));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().find(".tarvik-"), std::string::npos) << entry.path();
  }
  unlink(kTestHosts.c_str());
}

// pkexec's part is played by a script that runs the helper it is given.
TEST(PkexecHelperRunnerTest, HandsTheListToTheHelperAndReadsItsAnswer) {
  TempFolder folder;
  const std::string pkexec = folder.Child("pkexec");
  PutFile(pkexec, "#!/bin/sh\nexec \"$@\"\n");
  chmod(pkexec.c_str(), 0755);
  PutFile(folder.Child("policy"), "");
  PutFile(kTestHosts, kLocal + kBlockAB);
  // The direct edit is refused as a user's would be, at the read.
  const HostsWriter refused = [](const HostsEdit&) {
    EditResult result;
    result.write.error = WriteError::kFileFailed;
    result.write.step = FileStep::kRead;
    result.write.error_number = EACCES;
    return result;
  };

  PkexecHelperRunner runner({pkexec, HOSTS_HELPER_TESTPATH, folder.Child("policy")});
  ASSERT_EQ(runner.Check().state, Elevation::kReady);
  const EditResult result = EditSystemHostsFile({{EditKind::kAdd, "c.com"}}, runner, kTestHosts, {}, refused);
  EXPECT_TRUE(result.ok()) << result.write.message;
  EXPECT_EQ(result.names, (std::vector<std::string>{"a.com", "b.com", "c.com"}));
  EXPECT_NE(FileBytes(kTestHosts).find("127.0.0.1       b.com\n127.0.0.1       c.com\n# END"), std::string::npos);
  unlink(kTestHosts.c_str());
}

// The installed helper, which writes /etc/hosts, runs with a scratch file
// bound over /etc/hosts in a mount namespace of its own.
TEST(InstalledHelperTest, WritesTheFileBoundOverTheSystemHostsFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root for a private mount namespace";
  TempFolder folder;
  const std::string scratch = folder.Child("hosts");
  const std::string input = folder.Child("input");
  const std::string output = folder.Child("output");
  PutFile(scratch, kLocal);
  PutFile(input, "add a.com\nadd b.com\nend\n");
  const std::string system_before = FileBytes("/etc/hosts");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(scratch.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0) {
      _exit(100);
    }
    const int in = open(input.c_str(), O_RDONLY);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(101);
    char* const argv[] = {const_cast<char*>(HOSTS_HELPER), nullptr};
    char* const envp[] = {const_cast<char*>("HOSTALIASES=/tmp/x"), nullptr};
    execve(HOSTS_HELPER, argv, envp);
    _exit(102);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "unshare or bind mount refused here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << FileBytes(output);
  EXPECT_NE(FileBytes(output).find("/etc/hosts was written"), std::string::npos) << FileBytes(output);
  EXPECT_EQ(FileBytes(scratch), kLocal + kBlockAB);
  EXPECT_EQ(FileBytes("/etc/hosts"), system_before);
}

}  // namespace
}  // namespace site_filter
