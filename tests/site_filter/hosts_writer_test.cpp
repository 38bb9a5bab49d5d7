/*
 * Tests for the hosts-file writer, each run on a throwaway folder. `WriteList` puts a list of
 * names into the file, and `EditHostsFile` or `ChangeHostsFile` edit the block the writer last
 * wrote. The tests check several things: lines outside the marked block keep their exact bytes;
 * owner, mode, ACLs, extended attributes and chattr flags carry over to the file renamed into
 * place; an unchanged block is not rewritten; links and mount points are handled; and each failure
 * reports its step and error number while leaving the file and folder as they were.
 */
#include "site_filter/hosts_writer.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>

#include "site_filter/program_run.h"
#include "support/immutable_file.h"
#include "support/write_list.h"
#include "tests/support/temp_folder.h"

namespace site_filter {
namespace {

using site_filter_test::WriteList;

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

// Holds a CRLF line and a last line with no line end, so byte-for-byte keeping is checked on the
// awkward endings too.
const std::string kForeign = "127.0.0.1\tlocalhost\n::1 localhost ip6-localhost\r\n# tail, no line end";
const std::string kBlockAB =
    "# BEGIN Ostrel Tarvik\n127.0.0.1       a.com\n127.0.0.1       b.com\n# END Ostrel Tarvik\n";

// A failed stat is ignored, and the zeroed struct then gives inode 0. A changed inode means a new
// file was renamed into place; the same inode means the file was left alone.
ino_t InodeOf(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_ino;
}

// Sorted so that comparing against a fixed list does not depend on directory order; the tests use
// it to show no temporary file was left behind.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteHostsFileTest, KeepsForeignLinesByteForByteAndRemovesOnlyItsBlock) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  ASSERT_TRUE(WriteList(hosts, {"a.com", "b.com"}).ok());
  // kForeign ends without a line end, so one "\n" is added after it before the block starts.
  EXPECT_EQ(FileBytes(hosts), kForeign + "\n" + kBlockAB);
  // The empty item is accepted and written as a line holding only the address and padding.
  ASSERT_TRUE(WriteList(hosts, {"b\xc3\xbc"
                                "cher.de",
                                ""})
                  .ok());
  EXPECT_EQ(FileBytes(hosts), kForeign +
                                  "\n# BEGIN Ostrel Tarvik\n127.0.0.1       xn--bcher-kva.de\n"
                                  "127.0.0.1       \n# END Ostrel Tarvik\n");
  ASSERT_TRUE(WriteList(hosts, {}).ok());
  // Removing the block leaves the line end that was added to the foreign tail.
  EXPECT_EQ(FileBytes(hosts), kForeign + "\n");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"hosts"});
}

TEST(WriteHostsFileTest, CreatesAMissingFileReadableByAll) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  ASSERT_TRUE(WriteList(hosts, {"a.com", "b.com"}).ok());
  EXPECT_EQ(FileBytes(hosts), kBlockAB);
  struct stat status {};
  ASSERT_EQ(stat(hosts.c_str(), &status), 0);
  // The mode is masked with 07777 so that only permission, setuid, setgid and sticky bits are
  // compared.
  EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST(WriteHostsFileTest, KeepsOwnerAndMode) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  // Giving the file to other ids needs root, so the test is skipped otherwise.
  if (chown(hosts.c_str(), 1234, 5678) != 0) GTEST_SKIP() << "cannot give the file away: not root";
  ASSERT_EQ(chmod(hosts.c_str(), 0640), 0);
  const ino_t before = InodeOf(hosts);
  ASSERT_TRUE(WriteList(hosts, {"a.com"}).ok());
  struct stat status {};
  ASSERT_EQ(stat(hosts.c_str(), &status), 0);
  // A new inode proves that owner and mode were copied onto the replacement, not kept by writing
  // in place.
  EXPECT_NE(status.st_ino, before) << "expected a new file renamed into place";
  EXPECT_EQ(status.st_uid, 1234u);
  EXPECT_EQ(status.st_gid, 5678u);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// Any getxattr failure, a missing attribute included, gives "(none)", so a lost attribute shows up
// as a mismatch. Values longer than 256 bytes are not read.
std::string Attribute(const std::string& path, const char* name) {
  char value[256];
  const ssize_t size = getxattr(path.c_str(), name, value, sizeof value);
  return size < 0 ? "(none)" : std::string(value, static_cast<std::size_t>(size));
}

std::string AclOf(const std::string& path) {
  // --omit-header drops the file name and --numeric prints ids, so the output before and after the
  // write compares directly.
  return RunProgram("/usr/bin/getfacl", {"--omit-header", "--numeric", path}, {}).output;
}

// What a user, a security module or an administrator set on the file stays on
// the new one: an ACL entry, extended attributes, a chattr flag.
TEST(WriteHostsFileTest, KeepsAclExtendedAttributesAndFlags) {
  if (access("/usr/bin/setfacl", X_OK) != 0) GTEST_SKIP() << "setfacl is not installed (Debian acl)";
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  const ProgramOutcome acl = RunProgram("/usr/bin/setfacl", {"-m", "u:4321:rw", hosts}, {});
  if (acl.exit_status != 0) GTEST_SKIP() << "no ACLs on this file system: " << acl.errors;
  ASSERT_EQ(setxattr(hosts.c_str(), "user.note", "kept", 4, 0), 0) << "no user attributes here";
  // The trusted and security namespaces can only be set by root, so they are checked only then.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(setxattr(hosts.c_str(), "trusted.note", "root's", 6, 0), 0);
    ASSERT_EQ(setxattr(hosts.c_str(), "security.note", "a label", 7, 0), 0);
  }
  // SetFileFlag reports whether the file system took the flag; if it did not, the flag check below
  // is skipped.
  const bool flags = site_filter_test::SetFileFlag(hosts, FS_NODUMP_FL, true);
  const std::string acl_before = AclOf(hosts);
  ASSERT_NE(acl_before.find("user:4321:rw-"), std::string::npos) << acl_before;

  const ino_t before = InodeOf(hosts);
  ASSERT_TRUE(WriteList(hosts, {"a.com"}).ok());
  ASSERT_NE(InodeOf(hosts), before) << "expected a new file renamed into place";
  EXPECT_EQ(AclOf(hosts), acl_before);
  EXPECT_EQ(Attribute(hosts, "user.note"), "kept");
  if (root) {
    EXPECT_EQ(Attribute(hosts, "trusted.note"), "root's");
    EXPECT_EQ(Attribute(hosts, "security.note"), "a label");
  }
  if (flags) {
    EXPECT_NE(site_filter_test::FileFlags(hosts) & FS_NODUMP_FL, 0);
  }
  if (!flags) std::cout << "chattr flags are not supported here; that part is skipped\n";
}

// An ACL the folder would hand down to new files is not given to a file that had none.
TEST(WriteHostsFileTest, GivesNoAclTheOldFileLacked) {
  if (access("/usr/bin/setfacl", X_OK) != 0) GTEST_SKIP() << "setfacl is not installed (Debian acl)";
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  // A default ACL on the folder would be inherited by a temporary file made there. The old file
  // predates it and has none, so its ACL must stay as it was.
  const ProgramOutcome inherited = RunProgram("/usr/bin/setfacl", {"-d", "-m", "u:4321:rwx", folder.path()}, {});
  if (inherited.exit_status != 0) GTEST_SKIP() << "no ACLs on this file system: " << inherited.errors;
  const std::string acl_before = AclOf(hosts);
  ASSERT_TRUE(WriteList(hosts, {"a.com"}).ok());
  EXPECT_EQ(AclOf(hosts), acl_before);
}

TEST(WriteHostsFileTest, UnchangedContentIsNotRewritten) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, "x\n" + kBlockAB);
  const ino_t before = InodeOf(hosts);
  ASSERT_TRUE(WriteList(hosts, {"a.com", "b.com"}).ok());
  // The same inode shows the writer found nothing to change and did not replace the file.
  EXPECT_EQ(InodeOf(hosts), before);
}

// Overwrites bytes at `at` without changing the file's size, times taken
// as the kernel's clock has them: often the same tick as the write before.
void OverwriteAt(const std::string& path, off_t at, const std::string& bytes) {
  // No O_TRUNC and a positional write, so the file keeps its size and only the given bytes change.
  const int fd = open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
  close(fd);
}

// The writer starts an edit from the file as it wrote it last, without
// reading it, only while nothing touched it: whatever another program did to
// it meanwhile, at once and without changing its size included, the next
// edit is made on top of it, as an edit of a fresh process makes it.
TEST(WriteHostsFileTest, TheNextEditTakesInWhatAnotherProgramChangedSince) {
  // The bytes the first WriteList of each case produces from the single localhost line.
  const std::string start = "127.0.0.1\tlocalhost\n" + kBlockAB;
  struct Case {
    const char* what;
    std::function<void(const std::string& hosts, const TempFolder& folder)> change;
  };
  const std::vector<Case> cases = {
      {"nothing", nullptr},
      {"a byte outside the block", [](const std::string& hosts, const TempFolder&) { OverwriteAt(hosts, 0, "8"); }},
      {"a name in the block",
       [&](const std::string& hosts, const TempFolder&) {
         OverwriteAt(hosts, static_cast<off_t>(start.find("a.com")), "c");
       }},
      {"a line appended",
       [](const std::string& hosts, const TempFolder&) {
         const int fd = open(hosts.c_str(), O_WRONLY | O_APPEND);
         ASSERT_EQ(write(fd, "10.1.1.1 other\n", 15), 15);
         close(fd);
       }},
      {"another file renamed over it",
       [&](const std::string& hosts, const TempFolder& folder) {
         PutFile(folder.Child("other"), "10.2.2.2 renamed\n" + kBlockAB);
         std::filesystem::rename(folder.Child("other"), hosts);
       }},
      {"removed", [](const std::string& hosts, const TempFolder&) { std::filesystem::remove(hosts); }},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string hosts = folder.Child("hosts");
    PutFile(hosts, "127.0.0.1\tlocalhost\n");
    ASSERT_TRUE(WriteList(hosts, {"a.com", "b.com"}).ok()) << c.what;
    ASSERT_EQ(FileBytes(hosts), start) << c.what;
    if (c.change) c.change(hosts, folder);
    // Captured before the edit; a removed file counts as empty.
    const std::string changed = std::filesystem::exists(hosts) ? FileBytes(hosts) : std::string();
    const EditResult edited = EditHostsFile(hosts, {{EditKind::kAdd, "z.com"}});
    ASSERT_TRUE(edited.ok()) << c.what;
    // The same edit by a writer that has written nothing yet: it reads.
    const std::string fresh = folder.Child("fresh");
    // When the file was removed, fresh is not created either, so both writers start with no file.
    if (std::filesystem::exists(hosts)) PutFile(fresh, changed);
    // Nothing has been written at this path yet in the process, so this edit must read the file
    // from disk.
    const EditResult expected = EditHostsFile(fresh, {{EditKind::kAdd, "z.com"}});
    ASSERT_TRUE(expected.ok()) << c.what;
    EXPECT_EQ(FileBytes(hosts), FileBytes(fresh)) << c.what;
    EXPECT_EQ(edited.names, expected.names) << c.what;
  }
}

// From the file as it wrote it, the writer tells an unchanged block from a
// changed one of the same length: the one is not written again, the other is.
TEST(WriteHostsFileTest, AnEditAfterAWriteTellsUnchangedFromSameLength) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  ASSERT_TRUE(WriteList(hosts, {"a.com", "b.com"}).ok());
  const ino_t written = InodeOf(hosts);
  // Gives back the names it was handed, so the block is unchanged.
  const auto keep = [](BlockNames block) { return EditApplied{{}, std::move(block.names), {}}; };
  ASSERT_TRUE(ChangeHostsFile(hosts, keep).ok());
  EXPECT_EQ(InodeOf(hosts), written);
  // Puts c.com, the same length as a.com, in place of the first name. The file keeps its size and
  // differs only in content.
  const auto swap_first = [](BlockNames block) {
    HostNames names{"c.com"};
    for (auto name = ++block.names.begin(); name != block.names.end(); ++name) names.push_back(*name);
    return EditApplied{{}, std::move(names), {}};
  };
  ASSERT_TRUE(ChangeHostsFile(hosts, swap_first).ok());
  EXPECT_EQ(FileBytes(hosts),
            "# BEGIN Ostrel Tarvik\n127.0.0.1       c.com\n127.0.0.1       b.com\n# END Ostrel Tarvik\n");
}

TEST(WriteHostsFileTest, NeverOpensALinkPlantedAtTheTemporaryName) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  const std::string victim = folder.Child("victim");
  PutFile(victim, "precious");
  // planted leads to an existing file and dangling to a missing one. The name source hands out
  // planted, dangling, then fresh, and names.at throws if a fourth name is asked for.
  ASSERT_EQ(symlink(victim.c_str(), folder.Child("planted").c_str()), 0);
  ASSERT_EQ(symlink(folder.Child("nowhere").c_str(), folder.Child("dangling").c_str()), 0);
  const std::vector<std::string> names = {"planted", "dangling", "fresh"};
  std::size_t next = 0;
  ASSERT_TRUE(WriteList(hosts, {"a.com", "b.com"}, [&] { return names.at(next++); }).ok());
  EXPECT_EQ(FileBytes(victim), "precious");
  EXPECT_FALSE(std::filesystem::exists(folder.Child("nowhere")));
  EXPECT_EQ(FileBytes(hosts), kBlockAB);
  // Both links are still there unfollowed and nowhere was never created. The temporary file named
  // fresh became hosts, so fresh is no longer listed.
  EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"dangling", "hosts", "planted", "victim"}));
}

TEST(WriteHostsFileTest, WritesThroughASymbolicLinkAtThePath) {
  TempFolder folder;
  const std::string real = folder.Child("real-hosts");
  const std::string link = folder.Child("hosts");
  PutFile(real, "x\n");
  ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
  ASSERT_TRUE(WriteList(link, {"a.com", "b.com"}).ok());
  // The link stays a link and its target gets the block.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(FileBytes(real), "x\n" + kBlockAB);
}

// One failure case: its setup and the error, step, errno and rights verdict the write must report.
struct FailureCase {
  const char* name;
  // Prepares the folder and gives the path to write, or "" to skip the case.
  std::function<std::string(const TempFolder&)> prepare;
  WriteError error;
  FileStep step;
  int error_number;
  bool rights_missing;
};

class WriteFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailureTest, ReportsTheStepAndLeavesTheFileAlone) {
  const FailureCase& c = GetParam();
  TempFolder folder;
  const std::string path = c.prepare(folder);
  if (path.empty()) GTEST_SKIP() << "this file system cannot set up the case";
  const bool regular = std::filesystem::is_regular_file(path);
  // A folder or a dangling link has no content to compare, so only a regular file's bytes are
  // recorded.
  const std::string before = regular ? FileBytes(path) : "";
  const WriteResult result = WriteList(path, {"a.com", "b.com"});
  // Clears immutable and append-only flags after the write, since a file with them set cannot be
  // removed when the folder is cleaned up.
  if (regular) site_filter_test::SetFileFlag(path, FS_IMMUTABLE_FL | FS_APPEND_FL, false);
  EXPECT_EQ(result.error, c.error);
  EXPECT_EQ(result.step, c.step);
  EXPECT_EQ(result.error_number, c.error_number);
  EXPECT_EQ(result.RightsMissing(), c.rights_missing);
  EXPECT_EQ(result.path, path);
  EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
  if (regular) {
    EXPECT_EQ(FileBytes(path), before);
  }
  for (const std::string& name : FolderEntries(folder.path())) {
    // Temporary files carry ".tarvik-" in their names; none may survive a failed write.
    EXPECT_EQ(name.find(".tarvik-"), std::string::npos) << "temporary file left: " << name;
  }
  if (std::string(c.name) == "DanglingLink") {
    // Refusing to replace a dangling link leaves it a link rather than a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
  }
}

// A missing folder fails at the lock step, before any read. A folder at the path fails at the read
// with EISDIR, a dangling link fails at the replace with ENOENT, and a damaged block fails with no
// file step and errno 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFailureTest,
    testing::Values(FailureCase{"MissingFolder", [](const TempFolder& f) { return f.Child("gone/hosts"); },
                                WriteError::kFileFailed, FileStep::kLock, ENOENT, false},
                    FailureCase{"PathIsAFolder",
                                [](const TempFolder& f) {
                                  std::filesystem::create_directory(f.Child("hosts"));
                                  return f.Child("hosts");
                                },
                                WriteError::kFileFailed, FileStep::kRead, EISDIR, false},
                    // Flags refuse root too: no rights would help, so none are asked for.
                    FailureCase{"ImmutableFile",
                                [](const TempFolder& f) {
                                  PutFile(f.Child("hosts"), "127.0.0.1 localhost\n");
                                  return site_filter_test::SetImmutable(f.Child("hosts"), true) ? f.Child("hosts") : "";
                                },
                                WriteError::kFileFailed, FileStep::kCheckFlags, EPERM, false},
                    FailureCase{"AppendOnlyFile",
                                [](const TempFolder& f) {
                                  PutFile(f.Child("hosts"), "127.0.0.1 localhost\n");
                                  return site_filter_test::SetFileFlag(f.Child("hosts"), FS_APPEND_FL, true)
                                             ? f.Child("hosts")
                                             : "";
                                },
                                WriteError::kFileFailed, FileStep::kCheckFlags, EPERM, false},
                    // Replacing a link that leads nowhere would put a file in its place.
                    FailureCase{"DanglingLink",
                                [](const TempFolder& f) {
                                  // The link's target is never created.
                                  return symlink(f.Child("nowhere").c_str(), f.Child("hosts").c_str()) == 0
                                             ? f.Child("hosts")
                                             : "";
                                },
                                WriteError::kFileFailed, FileStep::kReplace, ENOENT, false},
                    FailureCase{"DamagedBlock",
                                [](const TempFolder& f) {
                                  // A BEGIN marker with no END marker.
                                  PutFile(f.Child("hosts"), "x\n# BEGIN Ostrel Tarvik\n127.0.0.1       a.com\n");
                                  return f.Child("hosts");
                                },
                                WriteError::kDamagedBlock, FileStep::kNone, 0, false}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(WriteHostsFileTest, RefusesAnItemThatWouldInjectLines) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, "x\n");
  // The second item holds a line end. The whole list is refused and even the valid first name is
  // not written.
  const WriteResult result = WriteList(hosts, {"a.com", "a.com\n0.0.0.0 bank.com"});
  EXPECT_EQ(result.error, WriteError::kRefusedItem);
  EXPECT_FALSE(result.message.empty());
  EXPECT_EQ(FileBytes(hosts), "x\n");
}

// A file that is a mount point cannot be renamed over, as in containers.
TEST(WriteHostsFileTest, RewritesAMountPointInPlace) {
  TempFolder folder;
  const std::string source = folder.Child("source");
  const std::string hosts = folder.Child("hosts");
  PutFile(source, kForeign);
  PutFile(hosts, "");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A new mount namespace with / made recursively private keeps the bind mount away from the
    // rest of the system. The mount vanishes when the child exits.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(source.c_str(), hosts.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      // 77 tells the parent that setup failed, so the test is skipped instead of failing.
      _exit(77);
    }
    // The write's result reaches the parent only through the exit status.
    _exit(WriteList(hosts, {"a.com", "b.com"}).ok() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace here (needs root)";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The content lands in source, the file mounted at hosts, so it was written in place rather than
  // renamed over the mount.
  EXPECT_EQ(FileBytes(source), kForeign + "\n" + kBlockAB);
  // No temporary file remains, and the hosts seen outside the namespace is still the empty
  // placeholder.
  EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"hosts", "source"}));
}

}  // namespace
}  // namespace site_filter
