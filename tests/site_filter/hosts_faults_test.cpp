// The hosts writer on file systems that refuse it: read-only, full, out of
// inodes, and the file a mount point. Each case runs in a child with its own
// mounts, so the file is checked there, byte for byte, before they vanish.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "site_filter/hosts_block.h"
#include "site_filter/hosts_writer.h"
#include "support/write_list.h"
#include "support/private_mounts.h"
#include "tests/support/temp_folder.h"
#include "tests/site_filter/support/spliced_file.h"

namespace site_filter {
namespace {

using site_filter_test::WriteList;

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;
using site_filter_test::BindMount;
using site_filter_test::ChildRun;
using site_filter_test::InPrivateMountNamespace;
using site_filter_test::MountTmpfs;

const std::string kForeign = "127.0.0.1\tlocalhost\n::1 localhost ip6-localhost\n";

// Enough names that the new file cannot fit a file system of a few pages.
std::vector<std::string> ManyNames() {
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) names.push_back("blocked-" + std::to_string(i) + ".example");
  return names;
}

std::vector<std::string> Leftovers(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string prefix = std::string(".").append(file.filename().string()).append(".tarvik-");
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) found.push_back(name);
  }
  return found;
}

// "ENOSPC" for the number, or the number itself when it has no name (0 after success).
std::string ErrorName(int error_number) {
  const char* name = strerrorname_np(error_number);
  return name != nullptr ? name : std::to_string(error_number);
}

// What a write did, in one comparable text.
std::string Outcome(const WriteResult& result, const std::string& path, const std::string& before) {
  std::string text = "error " + std::to_string(static_cast<int>(result.error)) + ", " +
                     std::string(StepName(result.step)) + ", " + ErrorName(result.error_number) +
                     (result.RightsMissing() ? ", rights missing" : "");
  if (result.message.find(path) == std::string::npos) text += ", message without the path: " + result.message;
  const std::string after = FileBytes(path);
  if (after != before) text.append(", file changed to ").append(std::to_string(after.size())).append(" bytes");
  for (const std::string& name : Leftovers(path)) text += ", left " + name;
  return text;
}

std::string Expected(WriteError error, FileStep step, int error_number, bool rights_missing) {
  return "error " + std::to_string(static_cast<int>(error)) + ", " + std::string(StepName(step)) + ", " +
         ErrorName(error_number) + (rights_missing ? ", rights missing" : "");
}

struct FaultCase {
  const char* name;
  // Makes the mounts inside the child and gives the path to write.
  std::function<std::string(const TempFolder&)> prepare;
  std::string expected;
};

class HostsFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(HostsFaultTest, ReportsTheFaultAndLeavesTheFileAsItWas) {
  const FaultCase& c = GetParam();
  TempFolder folder;
  const ChildRun run = InPrivateMountNamespace([&] {
    const std::string path = c.prepare(folder);
    const std::string before = FileBytes(path);
    return Outcome(WriteList(path, ManyNames()), path, before);
  });
  if (!run.skip_reason.empty()) GTEST_SKIP() << run.skip_reason;
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.report, c.expected);
}

std::string ReadOnlyFolder(const TempFolder& f) {
  std::filesystem::create_directory(f.Child("etc"));
  PutFile(f.Child("etc/hosts"), kForeign);
  BindMount(f.Child("etc"), f.Child("etc"), true);
  return f.Child("etc/hosts");
}

std::string ReadOnlyFileMountPoint(const TempFolder& f) {
  PutFile(f.Child("source"), kForeign);
  PutFile(f.Child("hosts"), "");
  BindMount(f.Child("source"), f.Child("hosts"), true);
  return f.Child("hosts");
}

// A file system of four pages holding the file: the new one cannot fit.
std::string FullFileSystem(const TempFolder& f) {
  std::filesystem::create_directory(f.Child("small"));
  MountTmpfs(f.Child("small"), "size=16k");
  PutFile(f.Child("small/hosts"), kForeign);
  return f.Child("small/hosts");
}

// Room for bytes but for no further file.
std::string NoInodeLeft(const TempFolder& f) {
  std::filesystem::create_directory(f.Child("small"));
  MountTmpfs(f.Child("small"), "size=1m,nr_inodes=2");
  PutFile(f.Child("small/hosts"), kForeign);
  return f.Child("small/hosts");
}

// The file is a mount point, so it is rewritten in place, on a full file system.
std::string FullFileSystemUnderAMountPoint(const TempFolder& f) {
  std::filesystem::create_directory(f.Child("small"));
  MountTmpfs(f.Child("small"), "size=16k");
  PutFile(f.Child("small/source"), kForeign);
  PutFile(f.Child("hosts"), "");
  BindMount(f.Child("small/source"), f.Child("hosts"), false);
  return f.Child("hosts");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostsFaultTest,
    testing::Values(FaultCase{"ReadOnlyFolder", ReadOnlyFolder,
                              Expected(WriteError::kFileFailed, FileStep::kCheckRights, EROFS, true)},
                    FaultCase{"ReadOnlyFileMountPoint", ReadOnlyFileMountPoint,
                              Expected(WriteError::kFileFailed, FileStep::kCheckRights, EROFS, true)},
                    FaultCase{"FullFileSystem", FullFileSystem,
                              Expected(WriteError::kFileFailed, FileStep::kWriteTemporary, ENOSPC, false)},
                    FaultCase{"NoInodeLeft", NoInodeLeft,
                              Expected(WriteError::kFileFailed, FileStep::kCreateTemporary, ENOSPC, false)},
                    FaultCase{"FullFileSystemUnderAMountPoint", FullFileSystemUnderAMountPoint,
                              Expected(WriteError::kFileFailed, FileStep::kRewriteInPlace, ENOSPC, false)}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// In place the file also shrinks: no tail of the longer old content stays.
TEST(HostsFaultTest, AMountPointShrinksInPlace) {
  TempFolder folder;
  const ChildRun run = InPrivateMountNamespace([&] {
    PutFile(folder.Child("source"), site_filter_test::SplicedFile(kForeign, ManyNames(), kHostsLineEnd).value());
    PutFile(folder.Child("hosts"), "");
    BindMount(folder.Child("source"), folder.Child("hosts"), false);
    const WriteResult result = WriteList(folder.Child("hosts"), {"a.com"});
    return result.ok() ? FileBytes(folder.Child("hosts")) : result.message;
  });
  if (!run.skip_reason.empty()) GTEST_SKIP() << run.skip_reason;
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.report, kForeign + "# BEGIN Ostrel Tarvik\n127.0.0.1       a.com\n# END Ostrel Tarvik\n");
}

}  // namespace
}  // namespace site_filter
