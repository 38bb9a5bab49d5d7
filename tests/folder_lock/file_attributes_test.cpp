/*
 * Checks how DOS attribute bits are stored as an extended attribute and read back.
 * ParseDosAttributes and FormatDosAttributes turn the stored value into a number and back. The
 * read and write calls work on a real temporary folder and refuse paths of the wrong kind with an
 * errno. The read calls return a result with ok(), value() and error(). The write calls return an
 * error that is empty on success, so ASSERT_FALSE means the write worked.
 */
#include "platform/file_attributes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "support/temp_folder.h"

namespace platform {
namespace {

using folder_lock::testing::PutFile;
using folder_lock::testing::StoredAttributeText;
using folder_lock::testing::TempFolder;

// Writes the raw value with lsetxattr, which does not follow a link, so a test can plant forms
// that WriteFileAttributes itself never writes.
void Store(const std::string& path, const std::string& value) {
  ASSERT_EQ(lsetxattr(path.c_str(), kDosAttributeName, value.data(), value.size(), 0), 0) << path;
}

TEST(DosAttributeText, ParsesTextAndBinaryForms) {
  struct Case {
    std::string stored;
    std::optional<std::uint32_t> value;
  };
  // Only "0x" followed by hex digits is accepted, with nothing after the digits except a NUL and
  // whatever follows it. The value must fit in 32 bits: "0x100000000" is one bit too wide, and a
  // trailing space also makes the value unreadable.
  const Case cases[] = {
      {"0x6", 6u},
      {"0x0", 0u},
      {"0x20", 0x20u},
      {"0x2A", 0x2Au},
      {std::string("0x16\0\x05\x00\x01\x02", 9), 0x16u},  // text, NUL, then binary
      {"", std::nullopt},
      {"6", std::nullopt},
      {"0x", std::nullopt},
      {"0xZ", std::nullopt},
      {"0x6 ", std::nullopt},
      {"0x100000000", std::nullopt},
      {std::string("\0\x05", 2), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDosAttributes(c.stored), c.value) << c.stored;
  EXPECT_EQ(FormatDosAttributes(6), "0x6");
  EXPECT_EQ(FormatDosAttributes(0x27), "0x27");
}

// Uses chmod 0640 so the later stat can show that writing attributes leaves the permission bits as
// they were.
TEST(FileAttributes, StoreTheTextFormAndKeepOtherBits) {
  TempFolder folder;
  const std::string file = folder.Child("Desktop.ini");
  PutFile(file, "x");
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  // With no attribute stored, the read gives kAttributeNormal rather than an error.
  ASSERT_EQ(ReadFileAttributes(file).value(), kAttributeNormal);  // nothing stored yet

  ASSERT_FALSE(WriteFileAttributes(file, kAttributeHidden | kAttributeSystem));
  EXPECT_EQ(StoredAttributeText(file), "0x6");
  EXPECT_EQ(ReadFileAttributes(file).value(), 6u);

  // A file server's binary form with a bit we do not set (0x100): replaced
  // settable bits, the other kept, written back as text.
  Store(file, std::string("0x121\0\x03\x00\x07", 8));
  EXPECT_EQ(ReadFileAttributes(file).value(), 0x121u);
  // The stored 0x121 is 0x100|0x20|0x1, and the write asks for 0x2|0x10. The result 0x102 shows
  // that 0x20 and 0x1 are cleared, 0x2 is set, 0x10 is not stored and 0x100 survives.
  ASSERT_FALSE(WriteFileAttributes(file, kAttributeHidden | 0x10));
  EXPECT_EQ(StoredAttributeText(file), "0x102");

  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);  // permissions untouched

  const std::string dir = folder.Child("sub");
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  ASSERT_FALSE(WriteFolderAttributes(dir, kAttributeSystem));
  EXPECT_EQ(StoredAttributeText(dir), "0x4");
  EXPECT_EQ(ReadFolderAttributes(dir).value(), 4u);
}

// Each case runs both a read and a write on the same path, and both must fail with the same errno.
TEST(FileAttributes, RefuseWhatIsNotTheExpectedKind) {
  TempFolder folder;
  const std::string file = folder.Child("file"), link = folder.Child("link"), dir = folder.Child("dir");
  PutFile(file, "x");
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  struct Case {
    std::string path;
    bool folder;
    int error;
  };
  // A link read as a file gives ELOOP, so links are refused rather than followed. A folder read as
  // a file and a file read as a folder give EISDIR and ENOTDIR.
  const Case cases[] = {
      {link, false, ELOOP},  {dir, false, EISDIR},  {file, true, ENOTDIR},
      {folder.Child("none"), false, ENOENT}, {folder.Child("none"), true, ENOENT},
  };
  for (const auto& c : cases) {
    const auto read = c.folder ? ReadFolderAttributes(c.path) : ReadFileAttributes(c.path);
    const auto write = c.folder ? WriteFolderAttributes(c.path, 6) : WriteFileAttributes(c.path, 6);
    ASSERT_FALSE(read.ok()) << c.path;
    EXPECT_EQ(read.error().number, c.error) << c.path;
    ASSERT_TRUE(write) << c.path;
    EXPECT_EQ(write->number, c.error) << c.path;
  }
  EXPECT_EQ(StoredAttributeText(file), "");  // the link's target was not touched
}

// An unparsable stored value makes the read fail with EINVAL but does not block a write, which
// replaces it with text.
TEST(FileAttributes, UnreadableStoredValueIsReportedAndCanBeReplaced) {
  TempFolder folder;
  const std::string file = folder.Child("f");
  PutFile(file, "x");
  Store(file, "garbage");
  const auto read = ReadFileAttributes(file);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().number, EINVAL);
  ASSERT_FALSE(WriteFileAttributes(file, kAttributeHidden));
  EXPECT_EQ(StoredAttributeText(file), "0x2");
}

TEST(FileAttributes, FileSystemWithoutExtendedAttributes) {
  // Finding such a file system depends on the machine, so when none is found the test is skipped
  // rather than failed.
  const std::string parent = folder_lock::testing::FolderWithoutExtendedAttributes();
  if (parent.empty()) GTEST_SKIP() << folder_lock::testing::kNoFolderWithoutExtendedAttributes;
  TempFolder folder(parent);
  const std::string file = folder.Child("f");
  PutFile(file, "x");
  EXPECT_EQ(ReadFileAttributes(file).value(), kAttributeNormal);
  // Writing Normal where nothing can be stored succeeds, because reading already gives Normal.
  EXPECT_FALSE(WriteFileAttributes(file, kAttributeNormal));  // Normal is what it is already
  const auto refused = WriteFileAttributes(file, kAttributeHidden);
  ASSERT_TRUE(refused);
  // Any other value is refused with ENOTSUP and a reason that is not empty.
  EXPECT_EQ(refused->number, ENOTSUP);
  EXPECT_FALSE(refused->reason.empty());
}

}  // namespace
}  // namespace platform
