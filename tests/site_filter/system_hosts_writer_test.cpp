#include "site_filter/system_hosts_writer.h"

#include <gtest/gtest.h>

#include <optional>

#include "site_filter/helper_protocol.h"
#include "support/immutable_file.h"
#include "tests/support/temp_folder.h"

namespace site_filter {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;
using site_filter_test::ImmutableFile;

class FakeRunner final : public HelperRunner {
 public:
  ElevationCheck check;
  HelperOutcome answer;
  std::optional<std::string> request;  // what Run was given, if it ran
  int checks = 0;

  ElevationCheck Check() const override {
    ++const_cast<FakeRunner*>(this)->checks;
    return check;
  }
  HelperOutcome Run(std::string_view input) override {
    request = std::string(input);
    return answer;
  }
};

HelperOutcome Finished(int status, std::string line, std::string errors = {}) {
  HelperOutcome outcome;
  outcome.started = true;
  outcome.exit_status = status;
  outcome.line = std::move(line);
  outcome.errors = std::move(errors);
  return outcome;
}

// A hosts file the direct write is refused on, as a user's would be.
class RefusedHostsFile : public testing::Test {
 protected:
  void SetUp() override {
    PutFile(path_, "127.0.0.1 localhost\n");
    guard_.emplace(path_);
    if (!guard_->set()) GTEST_SKIP() << "cannot make a file immutable here";
  }
  WriteResult Write(HelperRunner& runner) {
    return WriteSystemHostsFile({"a.com",
                                 "b\xc3\xbc"
                                 "cher.de"},
                                runner, path_, {});
  }

  TempFolder folder_;
  std::string path_ = folder_.Child("hosts");
  std::optional<ImmutableFile> guard_;
};

struct HelperReply {
  const char* name;
  HelperOutcome outcome;
  WriteError error;
  const char* message_part;
};

class HelperReplyTest : public RefusedHostsFile, public testing::WithParamInterface<HelperReply> {};

TEST_P(HelperReplyTest, TurnsTheAnswerIntoTheResult) {
  const HelperReply& c = GetParam();
  FakeRunner runner;
  runner.answer = c.outcome;
  const WriteResult result = Write(runner);
  ASSERT_TRUE(runner.request.has_value());
  // The helper gets the items as typed; it converts them itself.
  EXPECT_EQ(*runner.request,
            "a.com\nb\xc3\xbc"
            "cher.de\n");
  EXPECT_EQ(result.error, c.error);
  EXPECT_NE(result.message.find(c.message_part), std::string::npos) << result.message;
  if (!result.ok()) {
    EXPECT_EQ(result.helper_status, c.outcome.exit_status);
    EXPECT_EQ(result.path, path_);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HelperReplyTest,
    testing::Values(
        HelperReply{"Written", Finished(0, "The hosts file /etc/hosts was written."), WriteError::kNone, ""},
        HelperReply{"HelperRefused",
                    Finished(static_cast<int>(HelperStatus::kDamagedBlock), "/etc/hosts: damaged block"),
                    WriteError::kHelperFailed, "/etc/hosts: damaged block"},
        HelperReply{"PasswordNotGiven", Finished(126, ""), WriteError::kHelperFailed, "password was not given"},
        HelperReply{"NotAuthorized", Finished(127, "", "Error executing command: Not authorized\n"),
                    WriteError::kHelperFailed, "did not allow tarvik to change"},
        HelperReply{"NoAgent",
                    Finished(127, "", "Error executing command as another user: No authentication agent found.\n"),
                    WriteError::kHelperFailed, "No polkit authentication agent is running"},
        HelperReply{"Silent", Finished(9, ""), WriteError::kHelperFailed, "failed (status 9)"},
        HelperReply{"NotStarted", HelperOutcome{false, 2, -1, "", ""}, WriteError::kHelperFailed,
                    "Could not start the helper"}),
    [](const testing::TestParamInfo<HelperReply>& info) { return std::string(info.param.name); });

TEST_F(RefusedHostsFile, WithoutPkexecSaysHowToGiveTheRights) {
  PkexecHelperRunner runner({folder_.Child("pkexec"), folder_.Child("helper"), folder_.Child("policy")});
  const WriteResult result = Write(runner);
  EXPECT_EQ(result.error, WriteError::kNoElevation);
  EXPECT_TRUE(result.RightsMissing());
  EXPECT_NE(result.message.find(folder_.Child("pkexec") + " is not installed"), std::string::npos) << result.message;
  EXPECT_NE(result.message.find("sudo tarvik"), std::string::npos) << result.message;
  EXPECT_EQ(FileBytes(path_), "127.0.0.1 localhost\n");
}

TEST_F(RefusedHostsFile, WithoutThePolicySaysSo) {
  FakeRunner runner;
  runner.check = {Elevation::kNoPolicy, "/usr/share/polkit-1/actions/x.policy"};
  const WriteResult result = Write(runner);
  EXPECT_EQ(result.error, WriteError::kNoElevation);
  EXPECT_NE(result.message.find("polkit policy /usr/share/polkit-1/actions/x.policy is not installed"),
            std::string::npos)
      << result.message;
  EXPECT_FALSE(runner.request.has_value());
}

TEST(WriteSystemHostsFileTest, WritesDirectlyWhenItMayAndAsksNoHelper) {
  TempFolder folder;
  FakeRunner runner;
  const WriteResult result = WriteSystemHostsFile({"a.com"}, runner, folder.Child("hosts"), {});
  EXPECT_TRUE(result.ok()) << result.message;
  EXPECT_EQ(runner.checks, 0);
  EXPECT_NE(FileBytes(folder.Child("hosts")).find("127.0.0.1       a.com\n"), std::string::npos);
}

TEST(WriteSystemHostsFileTest, OtherFailuresAreNotHandedToTheHelper) {
  TempFolder folder;
  FakeRunner runner;
  const WriteResult result = WriteSystemHostsFile({"a.com"}, runner, folder.Child("gone/hosts"), {});
  EXPECT_EQ(result.error, WriteError::kFileFailed);
  EXPECT_EQ(runner.checks, 0);
  EXPECT_FALSE(runner.request.has_value());
}

// Program and helper are installed under one prefix; tarvik finds the helper
// from its own place, so it names the same file as the installed policy.
TEST(HelperBesideProgramTest, FollowsThePrefixTheProgramIsIn) {
  EXPECT_EQ(HelperBesideProgram("/usr/local/bin/tarvik"), "/usr/local/libexec/ostrel/tarvik-hosts-helper");
  EXPECT_EQ(HelperBesideProgram("/opt/o/bin/tarvik"), "/opt/o/libexec/ostrel/tarvik-hosts-helper");
  EXPECT_EQ(HelperBesideProgram(""), "");
}

}  // namespace
}  // namespace site_filter
