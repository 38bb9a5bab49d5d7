/*
 * Tests how EditSystemHostsFile falls back to a privileged helper when a direct edit is refused
 * for lack of rights. A fake runner records what the helper was asked and returns a canned
 * HelperOutcome. The parameterised cases check how each helper reply becomes the edit's error,
 * message, damage and names. Other tests check that no helper is consulted when the direct edit
 * succeeds or fails for another reason. One test checks how the helper's path is derived from the
 * program's path.
 */
#include "site_filter/system_hosts_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "site_filter/helper_protocol.h"
#include "tests/support/temp_folder.h"

namespace site_filter {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

// Check counts its calls and Run records its input, so a test can tell whether either one was
// reached.
class FakeRunner final : public HelperRunner {
 public:
  ElevationCheck check;
  HelperOutcome answer;
  std::optional<std::string> request;  // what Run was given, if it ran
  int checks = 0;

  ElevationCheck Check() const override {
    // Check is const in the interface, so the counter is bumped through a const_cast.
    ++const_cast<FakeRunner*>(this)->checks;
    return check;
  }
  HelperOutcome Run(std::string_view input) override {
    request = std::string(input);
    return answer;
  }
};

HelperOutcome Finished(int status, std::string output, std::string errors = {}) {
  HelperOutcome outcome;
  outcome.started = true;
  outcome.exit_status = status;
  outcome.line = output.substr(0, output.find('\n'));
  outcome.output = std::move(output);
  outcome.errors = std::move(errors);
  return outcome;
}

// A hosts file the direct edit is refused on for lack of rights, as a user's
// would be: the fake edit answers as the writer does without them.
class RefusedHostsFile : public testing::Test {
 protected:
  void SetUp() override { PutFile(path_, "127.0.0.1 localhost\n"); }
  EditResult Edit(HelperRunner& runner) {
    const HostsWriter refused = [this](const HostsEdit&) {
      EditResult result;
      result.write.error = WriteError::kFileFailed;
      result.write.path = path_;
      result.write.step = FileStep::kRead;
      result.write.error_number = EACCES;
      result.write.reason = "Permission denied";
      return result;
    };
    return EditSystemHostsFile(kEdit, runner, path_, {}, refused);
  }

  // A fill step followed by an add of a non-ASCII name. The expected request shows the exact text
  // the helper receives for it.
  const HostsEdit kEdit = {{EditKind::kFill, {}},
                           {EditKind::kAdd,
                            "b\xc3\xbc"
                            "cher.de"}};
  TempFolder folder_;
  std::string path_ = folder_.Child("hosts");
};

struct HelperReply {
  const char* name;
  HelperOutcome outcome;
  WriteError error;
  const char* message_part;
  // Defaults make a case without names expect an empty list and unknown damage.
  std::vector<std::string> names = {};  // what the list then shows
  BlockDamage damage = BlockDamage::kUnknown;
};

class HelperReplyTest : public RefusedHostsFile, public testing::WithParamInterface<HelperReply> {};

TEST_P(HelperReplyTest, TurnsTheAnswerIntoTheResult) {
  const HelperReply& c = GetParam();
  FakeRunner runner;
  runner.answer = c.outcome;
  const EditResult edited = Edit(runner);
  const WriteResult& result = edited.write;
  ASSERT_TRUE(runner.request.has_value());
  // The helper gets the edit, names as typed; it applies it to the file itself.
  EXPECT_EQ(*runner.request,
            "fill\nadd b\xc3\xbc"
            "cher.de\nend\n");
  EXPECT_EQ(edited.names, c.names);
  EXPECT_EQ(result.error, c.error);
  EXPECT_EQ(result.damage, c.damage);
  // An empty message_part matches any message, because find("") returns 0.
  EXPECT_NE(result.message.find(c.message_part), std::string::npos) << result.message;
  // The helper status and path are checked only on failure; a success case need not carry them.
  if (!result.ok()) {
    EXPECT_EQ(result.helper_status, c.outcome.exit_status);
    EXPECT_EQ(result.path, path_);
  }
}

// The name field becomes each case's test name. In AnswerCutShort the helper exits 0, but its
// answer lacks the end line, so the write counts as failed.
INSTANTIATE_TEST_SUITE_P(
    Replies, HelperReplyTest,
    testing::Values(
        HelperReply{"Written",
                    Finished(0, "The hosts file /etc/hosts was written.\nname a.com\nname xn--bcher-kva.de\nend\n"),
                    WriteError::kNone,
                    "",
                    {"a.com", "xn--bcher-kva.de"}},
        // Written, but the list cannot show what: the user is told.
        HelperReply{"AnswerCutShort", Finished(0, "The hosts file /etc/hosts was written.\nname a.com\n"),
                    WriteError::kHelperFailed, "cut short"},
        HelperReply{"HelperRefused", Finished(static_cast<int>(HelperStatus::kBadInput), "line 2: no such step"),
                    WriteError::kHelperFailed, "line 2: no such step"},
        // The file's block is damaged: told as the window's own finding is.
        HelperReply{"DamagedBlock",
                    Finished(static_cast<int>(HelperStatus::kDamagedBlock),
                             "/etc/hosts: The hosts file holds a damaged Ostrel Tarvik block: the line \"# BEGIN "
                             "Ostrel Tarvik\" has no \"# END Ostrel Tarvik\" after it."),
                    WriteError::kDamagedBlock,
                    "has no \"# END Ostrel Tarvik\" after it",
                    {},
                    BlockDamage::kNoEnd},
        HelperReply{"PasswordNotGiven", Finished(126, ""), WriteError::kHelperFailed, "password was not given"},
        HelperReply{"NotAuthorized", Finished(127, "", "Error executing command: Not authorized\n"),
                    WriteError::kHelperFailed, "did not allow tarvik to change"},
        HelperReply{"NoAgent",
                    Finished(127, "", "Error executing command as another user: No authentication agent found.\n"),
                    WriteError::kHelperFailed, "No polkit authentication agent is running"},
        HelperReply{"Silent", Finished(9, ""), WriteError::kHelperFailed, "failed (status 9)"},
        HelperReply{"NotStarted", HelperOutcome{false, 2, -1, "", "", ""}, WriteError::kHelperFailed,
                    "Could not start the helper"}),
    [](const testing::TestParamInfo<HelperReply>& info) { return std::string(info.param.name); });

TEST_F(RefusedHostsFile, WithoutPkexecSaysHowToGiveTheRights) {
  // The runner is given paths in the empty temp folder, so it finds no pkexec. The file must stay
  // untouched.
  PkexecHelperRunner runner({folder_.Child("pkexec"), folder_.Child("helper"), folder_.Child("policy")});
  const WriteResult result = Edit(runner).write;
  EXPECT_EQ(result.error, WriteError::kNoElevation);
  EXPECT_TRUE(result.RightsMissing());
  EXPECT_NE(result.message.find(folder_.Child("pkexec") + " is not installed"), std::string::npos) << result.message;
  EXPECT_NE(result.message.find("sudo tarvik"), std::string::npos) << result.message;
  EXPECT_EQ(FileBytes(path_), "127.0.0.1 localhost\n");
}

TEST_F(RefusedHostsFile, WithoutThePolicySaysSo) {
  FakeRunner runner;
  // With Check reporting no policy, Run must never be called.
  runner.check = {Elevation::kNoPolicy, "/usr/share/polkit-1/actions/x.policy"};
  const WriteResult result = Edit(runner).write;
  EXPECT_EQ(result.error, WriteError::kNoElevation);
  EXPECT_NE(result.message.find("polkit policy /usr/share/polkit-1/actions/x.policy is not installed"),
            std::string::npos)
      << result.message;
  EXPECT_FALSE(runner.request.has_value());
}

// The temp folder is writable, so the direct edit succeeds and Check is never asked. The name is
// written padded after 127.0.0.1.
TEST(EditSystemHostsFileTest, EditsDirectlyWhenItMayAndAsksNoHelper) {
  TempFolder folder;
  FakeRunner runner;
  const EditResult result = EditSystemHostsFile({{EditKind::kAdd, "a.com"}}, runner, folder.Child("hosts"), {});
  EXPECT_TRUE(result.ok()) << result.write.message;
  EXPECT_EQ(result.names, std::vector<std::string>{"a.com"});
  EXPECT_EQ(runner.checks, 0);
  EXPECT_NE(FileBytes(folder.Child("hosts")).find("127.0.0.1       a.com\n"), std::string::npos);
}

// A missing parent folder is a file failure, not missing rights, so the helper is neither checked
// nor run.
TEST(EditSystemHostsFileTest, OtherFailuresAreNotHandedToTheHelper) {
  TempFolder folder;
  FakeRunner runner;
  const WriteResult result =
      EditSystemHostsFile({{EditKind::kAdd, "a.com"}}, runner, folder.Child("gone/hosts"), {}).write;
  EXPECT_EQ(result.error, WriteError::kFileFailed);
  EXPECT_EQ(runner.checks, 0);
  EXPECT_FALSE(runner.request.has_value());
}

// Program and helper are installed under one prefix; tarvik finds the helper
// from its own place, so it names the same file as the installed policy.
TEST(HelperBesideProgramTest, FollowsThePrefixTheProgramIsIn) {
  // The helper sits under libexec of the prefix that holds bin. An empty program path gives an
  // empty helper path.
  EXPECT_EQ(HelperBesideProgram("/usr/local/bin/tarvik"), "/usr/local/libexec/ostrel/tarvik-hosts-helper");
  EXPECT_EQ(HelperBesideProgram("/opt/o/bin/tarvik"), "/opt/o/libexec/ostrel/tarvik-hosts-helper");
  EXPECT_EQ(HelperBesideProgram(""), "");
}

}  // namespace
}  // namespace site_filter
