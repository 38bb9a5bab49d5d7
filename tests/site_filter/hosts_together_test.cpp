// tarvik beside itself and beside other programs: two windows writing at
// once, and another program appending lines while tarvik writes. Nothing
// either of them wrote may be lost.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "site_filter/hosts_block.h"
#include "site_filter/list_editor.h"
#include "site_filter/system_hosts_writer.h"
#include "tests/site_filter/support/edited_list.h"
#include "tests/support/temp_folder.h"

namespace site_filter {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

const std::string kForeign = "127.0.0.1\tlocalhost\n";

// Never asked: the test's file is writable, so every edit is direct.
class NoHelper final : public HelperRunner {
 public:
  ElevationCheck Check() const override { return {Elevation::kNoHelper, "none"}; }
  HelperOutcome Run(std::string_view) override { return {}; }
};

// The window's writer, less the resolver caches a test must not flush.
HostsWriter WindowWriter(const std::string& path) {
  return [path](const HostsEdit& edit) {
    NoHelper runner;
    return EditSystemHostsFile(edit, runner, path, {});
  };
}

// A window started in a child process once the pipe `go` is closed, adding `name`.
pid_t WindowAdding(const std::string& hosts, const std::string& name, const int go[2]) {
  const pid_t child = fork();
  if (child != 0) return child;
  close(go[1]);
  char mark = 0;
  if (read(go[0], &mark, 1) != 0) _exit(3);
  site_filter_test::EditedList editor(WindowWriter(hosts));
  if (!editor.Start().write.ok()) _exit(1);
  _exit(editor.Add(name).ok() ? 0 : 2);
}

bool Ended(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(HostsTogetherTest, TwoWindowsAddingAtOnceKeepBothNames) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  constexpr int kRounds = 50;
  for (int round = 0; round < kRounds; ++round) {
    PutFile(hosts, kForeign);
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t first = WindowAdding(hosts, "first-window.example", go);
    const pid_t second = WindowAdding(hosts, "second-window.example", go);
    close(go[0]);
    close(go[1]);  // both start now
    ASSERT_TRUE(Ended(first)) << "round " << round;
    ASSERT_TRUE(Ended(second)) << "round " << round;
    const BlockNames block = ReadBlockNames(FileBytes(hosts));
    const auto holds = [&](const char* name) {
      return std::find(block.names.begin(), block.names.end(), name) != block.names.end();
    };
    ASSERT_TRUE(holds("first-window.example") && holds("second-window.example")) << "round " << round << ":\n"
                                                                                 << FileBytes(hosts);
    ASSERT_TRUE(FileBytes(hosts).starts_with(kForeign));
  }
}

// Another program appends a line (as `echo ... >> /etc/hosts` does) while
// each write is under way: after tarvik read the file and before it replaces
// it. The comparison just before the replace finds the line, and the edit is
// made again on top of it.
TEST(HostsTogetherTest, LinesAppendedDuringWritesAreKept) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  int ask[2];
  int done[2];
  ASSERT_EQ(pipe(ask), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t appender = fork();
  ASSERT_GE(appender, 0);
  if (appender == 0) {
    close(ask[1]);
    close(done[0]);
    char mark = 0;
    for (int line = 0; read(ask[0], &mark, 1) == 1; ++line) {
      const std::string text = "10.0.0." + std::to_string(line % 250) + " appended-" + std::to_string(line) + "\n";
      const int fd = open(hosts.c_str(), O_WRONLY | O_APPEND);
      if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
      close(fd);
      if (write(done[1], &mark, 1) != 1) _exit(1);
    }
    _exit(0);
  }
  close(ask[0]);
  close(done[1]);
  constexpr int kLines = 300;
  int appended = 0;
  int names_asked = 0;
  // The writer asks for its temporary file's name after it read the file and
  // before it compares it again: the moment another program's edit is lost.
  const TemporaryNameSource append_meanwhile = [&] {
    if (appended < kLines && names_asked++ % 2 == 0) {
      char mark = 'a';
      EXPECT_EQ(write(ask[1], &mark, 1), 1);
      EXPECT_EQ(read(done[0], &mark, 1), 1);
      ++appended;
    }
    return ".hosts.tarvik-" + std::to_string(names_asked) + "a0a0a0a0a0a0a0a0";
  };
  for (int edit = 0; appended < kLines; ++edit) {
    const std::string name = "edit-" + std::to_string(edit) + ".example";
    ASSERT_TRUE(EditHostsFile(hosts, {{EditKind::kAdd, name}}, append_meanwhile).ok()) << edit;
  }
  close(ask[1]);
  ASSERT_TRUE(Ended(appender));
  const std::string content = FileBytes(hosts);
  for (int line = 0; line < kLines; ++line) {
    ASSERT_NE(content.find(" appended-" + std::to_string(line) + "\n"), std::string::npos)
        << "line " << line << " lost";
  }
  EXPECT_EQ(ReadBlockNames(content).names.size(), static_cast<std::size_t>(kLines)) << "each edit made once";
}

}  // namespace
}  // namespace site_filter
