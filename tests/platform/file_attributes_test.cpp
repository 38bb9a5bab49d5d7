#include "platform/file_attributes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "tests/support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/wide_paths.h"
#else
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "tests/support/extended_attributes.h"
#endif

namespace platform {
namespace {

using ostrel_test::PutFile;
using ostrel_test::TempFolder;

#ifndef _WIN32
using ostrel_test::StoredAttributeText;

void Store(const std::string& path, const std::string& value) {
  ASSERT_EQ(lsetxattr(path.c_str(), kDosAttributeName, value.data(), value.size(), 0), 0) << path;
}
#endif

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// Records as Samba 4.17 encodes them (ndr_pack of xattr.DOSATTRIB through its
// Python bindings), each version with the attribute words 0x10, 0x4 and
// 0x12345; every other field the same: creation time 0x01dd8a7862681272.
struct SambaRecords {
  int version;
  const char* hex[3];
};
constexpr std::uint32_t kWords[3] = {0x10, 0x4, 0x12345};
const SambaRecords kSambaRecords[] = {
    {1,
     {"30783130000001000100000010000000000000000700000000000000001000000000000072126862788add0177126862788add01",
      "3078340001000100040000000000000007000000000000000010000000000000"
      "72126862788add0177126862788add01",
      "30783132333435000100010045230100000000000700000000000000001000000000000072126862788add0177126862788add01"}},
    {2,
     {"3078313000000200020000000000000010000000000000000700000000000000001000000000000072126862788add01771268"
      "62788add0100000000000000007800",
      "30783400020002000000000004000000000000000700000000000000001000000000000072126862788add0177126862788add"
      "0100000000000000007800",
      "30783132333435000200020000000000452301000000000007000000000000000010000000000000"
      "72126862788add0177126862788add0100000000000000007800"}},
    {3,
     {"3078313000000300030000003100000010000000000000000700000000000000001000000000000072126862788add01771268"
      "62788add01",
      "30783400030003003100000004000000000000000700000000000000001000000000000072126862788add0177126862788add"
      "01",
      "30783132333435000300030031000000452301000000000007000000000000000010000000000000"
      "72126862788add0177126862788add01"}},
    {4,
     {"000004000400000051000000100000006912686278"
      "8add0172126862788add01",
      "000004000400000051000000040000006912686278"
      "8add0172126862788add01",
      "000004000400000051000000452301006912686278"
      "8add0172126862788add01"}},
    {5,
     {"00000500050000001100000010000000"
      "72126862788add01",
      "00000500050000001100000004000000"
      "72126862788add01",
      "00000500050000001100000045230100"
      "72126862788add01"}},
};

TEST(DosAttributeRecord, ReadsEverySambaVersionFromItsStructure) {
  for (const auto& records : kSambaRecords) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ParseDosAttributes(FromHex(records.hex[i])), kWords[i]) << "version " << records.version;
    }
  }
}

// Written back, a record is the one Samba itself writes for the new word: same
// version, every other field kept; in versions 1 to 3 the text before the
// record repeats the word, so the record moves when the text's length changes.
TEST(DosAttributeRecord, ReplacingTheWordGivesSambasOwnRecord) {
  for (const auto& records : kSambaRecords) {
    for (int from = 0; from < 3; ++from) {
      for (int to = 0; to < 3; ++to) {
        EXPECT_EQ(ReplaceDosAttributes(FromHex(records.hex[from]), kWords[to]), FromHex(records.hex[to]))
            << "version " << records.version << ", " << from << " to " << to;
      }
    }
  }
}

TEST(DosAttributeRecord, ARoundTripKeepsEveryByteButTheAttributeWord) {
  // Samba 4.17's record for a folder, read from a share: only bytes 12 to 15 change.
  const std::string stored = FromHex("000005000500000011000000100000009c66a664788add01");
  std::string expected = stored;
  expected.replace(12, 4, std::string("\x14\0\0\0", 4));
  EXPECT_EQ(ReplaceDosAttributes(stored, 0x14), expected);
  EXPECT_EQ(ReplaceDosAttributes(expected, 0x10), stored);
  // Bytes after the record, which Samba does not read, are kept too.
  EXPECT_EQ(ReplaceDosAttributes(stored + "tail", 0x14), expected + "tail");
}

TEST(DosAttributeRecord, AWordMarkedUnusedReadsAsNoneAndIsMarkedWhenWritten) {
  // Versions 3 to 5 say in their first word whether the attribute word holds
  // attributes; Samba ignores it when not (here 0x16 with the flag cleared).
  const std::string v5 = FromHex(
      "00000500050000001000000016000000"
      "72126862788add01");
  EXPECT_EQ(ParseDosAttributes(v5), 0u);
  EXPECT_EQ(ReplaceDosAttributes(v5, 0x16), FromHex("00000500050000001100000016000000"
                                                    "72126862788add01"));
  const std::string v3 = FromHex(
      "0000030003000000100000001600000000000000070000000000000000100000000000007212686278"
      "8add0177126862788add01");
  EXPECT_EQ(ParseDosAttributes(v3), 0u);
  // The text, empty while the word was unused, repeats it again, as Samba writes it.
  EXPECT_EQ(ReplaceDosAttributes(v3, 0x14),
            FromHex("3078313400000300030000001100000014000000000000000700000000000000001000000000000072126862788a"
                    "dd0177126862788add01"));
}

TEST(DosAttributeRecord, ReadsAndKeepsTheTextForm) {
  struct Case {
    std::string stored;
    std::uint32_t value;
    std::string written;  // with 0x26
  };
  const Case cases[] = {
      {"0x6", 6u, "0x26"},
      {"0x0", 0u, "0x26"},
      {"0x2A", 0x2Au, "0x26"},
      {std::string("0x16\0", 5), 0x16u, std::string("0x26\0", 5)},  // Samba's form without a record
      {std::string("0xffffffff\0", 11), 0xFFFFFFFFu, std::string("0x26\0", 5)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDosAttributes(c.stored), c.value) << c.stored;
    EXPECT_EQ(ReplaceDosAttributes(c.stored, 0x26), c.written) << c.stored;
  }
  EXPECT_EQ(ReplaceDosAttributes("", 0x6), "0x6");  // nothing stored yet
  EXPECT_EQ(FormatDosAttributes(6), "0x6");
  EXPECT_EQ(FormatDosAttributes(0x27), "0x27");
}

TEST(DosAttributeRecord, RefusesDamagedRecordsAndUnknownVersions) {
  const std::string v5 = FromHex(kSambaRecords[4].hex[0]);
  const std::string v2 = FromHex(kSambaRecords[1].hex[0]);
  const std::string cases[] = {
      "",
      "6",
      "0x",
      "0xZ",
      "0x6 ",
      "0x100000000",
      std::string("\0", 1),                      // an empty text
      std::string("\0\x05", 2),                  // no room for the version
      std::string("0x16\0\x05\x00\x01\x02", 9),  // the version twice, not the same
      v5.substr(0, v5.size() - 1),               // a byte short
      FromHex("00000600060000001100000010000000"
              "72126862788add01"),  // version 6
      FromHex("00000000000000001100000010000000"
              "72126862788add01"),  // version 0
      FromHex("0000ffffffff00001100000010000000"
              "72126862788add01"),  // 0xFFFF as a record
      v2.substr(0, v2.size() - 1),  // the name without its NUL
  };
  for (const auto& stored : cases) {
    EXPECT_EQ(ParseDosAttributes(stored), std::nullopt) << ::testing::PrintToString(stored);
    if (!stored.empty()) {
      EXPECT_EQ(ReplaceDosAttributes(stored, 6), std::nullopt) << ::testing::PrintToString(stored);
    }
  }
}

#ifndef _WIN32  // On Linux the attributes live in an extended attribute, read back here.
TEST(FileAttributes, StoreTheTextFormAndKeepOtherBits) {
  TempFolder folder;
  const std::string file = folder.Child("Desktop.ini");
  PutFile(file, "x");
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  ASSERT_EQ(ReadFileAttributes(file).value(), kAttributeNormal);  // nothing stored yet

  ASSERT_FALSE(WriteFileAttributes(file, kAttributeHidden | kAttributeSystem));
  EXPECT_EQ(StoredAttributeText(file), "0x6");
  EXPECT_EQ(ReadFileAttributes(file).value(), 6u);

  // Samba's record with a bit we do not set (0x100): the settable bits
  // replaced, the other kept, in a record of the same version.
  Store(file, FromHex("00000500050000001100000021010000"
                      "72126862788add01"));
  EXPECT_EQ(ReadFileAttributes(file).value(), 0x121u);
  ASSERT_FALSE(WriteFileAttributes(file, kAttributeHidden | 0x10));
  EXPECT_EQ(StoredAttributeText(file), FromHex("00000500050000001100000002010000"
                                               "72126862788add01"));

  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);  // permissions untouched

  const std::string dir = folder.Child("sub");
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  ASSERT_FALSE(WriteFolderAttributes(dir, kAttributeSystem));
  EXPECT_EQ(StoredAttributeText(dir), "0x4");
  EXPECT_EQ(ReadFolderAttributes(dir).value(), 4u);
}

// A damaged record, or one of a version not known here, may be a newer
// server's: it is refused, for writing too, and left as it was.
TEST(FileAttributes, UnreadableStoredValueIsRefusedAndKept) {
  TempFolder folder;
  const std::string file = folder.Child("f");
  PutFile(file, "x");
  const std::string stored_values[] = {"garbage", FromHex("00000600060000001100000010000000"
                                                          "72126862788add01")};
  for (const auto& stored : stored_values) {
    Store(file, stored);
    const auto read = ReadFileAttributes(file);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().number, EINVAL);
    EXPECT_EQ(read.error().reason, "its stored DOS attributes are unreadable");
    const auto write = WriteFileAttributes(file, kAttributeHidden);
    ASSERT_TRUE(write);
    EXPECT_EQ(write->number, EINVAL);
    EXPECT_EQ(StoredAttributeText(file), stored);
  }
}

TEST(FileAttributes, FileSystemWithoutExtendedAttributes) {
  const std::string parent = ostrel_test::FolderWithoutExtendedAttributes();
  if (parent.empty()) GTEST_SKIP() << ostrel_test::kNoFolderWithoutExtendedAttributes;
  TempFolder folder(parent);
  const std::string file = folder.Child("f");
  PutFile(file, "x");
  EXPECT_EQ(ReadFileAttributes(file).value(), kAttributeNormal);
  EXPECT_FALSE(WriteFileAttributes(file, kAttributeNormal));  // Normal is what it is already
  const auto refused = WriteFileAttributes(file, kAttributeHidden);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->number, ENOTSUP);
  EXPECT_FALSE(refused->reason.empty());
}

#endif

#ifdef _WIN32
DWORD SystemAttributes(const std::string& path) { return GetFileAttributesW(WidePath(path).value().c_str()); }

// Wine gives every file it sets attributes on the Archive bit: a file's
// attributes are compared without it.
constexpr DWORD kWithoutArchive = ~DWORD{FILE_ATTRIBUTE_ARCHIVE};

TEST(FileAttributes, RefuseWhatIsNotTheExpectedKind) {
  TempFolder folder;
  const std::string file = folder.Child("file"), link = folder.Child("link"), dir = folder.Child("dir");
  PutFile(file, "x");
  std::filesystem::create_directory(ostrel_test::PathOf(dir));
  struct Case {
    std::string path;
    bool folder;
    int error;
  };
#ifdef _WIN32
  const std::vector<Case> cases = {
      {dir, false, ERROR_ACCESS_DENIED},
      {file, true, ERROR_DIRECTORY},
      {folder.Child("none"), false, ERROR_FILE_NOT_FOUND},
      {folder.Child("none"), true, ERROR_FILE_NOT_FOUND},
  };
#else
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  const std::vector<Case> cases = {
      {link, false, ELOOP},
      {dir, false, EISDIR},
      {file, true, ENOTDIR},
      {folder.Child("none"), false, ENOENT},
      {folder.Child("none"), true, ENOENT},
  };
#endif
  for (const auto& c : cases) {
    const auto read = c.folder ? ReadFolderAttributes(c.path) : ReadFileAttributes(c.path);
    const auto write = c.folder ? WriteFolderAttributes(c.path, 6) : WriteFileAttributes(c.path, 6);
    ASSERT_FALSE(read.ok()) << c.path;
    EXPECT_EQ(read.error().number, c.error) << c.path;
    ASSERT_TRUE(write) << c.path;
    EXPECT_EQ(write->number, c.error) << c.path;
  }
#ifndef _WIN32                               // Wine makes no symbolic links.
  EXPECT_EQ(StoredAttributeText(file), "");  // the link's target was not touched
#endif
}

// The system's own attributes, read back through GetFileAttributesW.
TEST(FileAttributes, AreTheSystemsOwnAndKeepOtherBits) {
  TempFolder folder;
  const std::string file = folder.Child("Desktop.ini"), dir = folder.Child("sub");
  PutFile(file, "x");
  ASSERT_TRUE(CreateDirectoryW(WidePath(dir).value().c_str(), nullptr));
  // Wine does not store this bit (it keeps only the settable ones): what is
  // there before the write is what must stay.
  ASSERT_TRUE(SetFileAttributesW(WidePath(file).value().c_str(), FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));
  const DWORD other = SystemAttributes(file) & ~kSettableAttributes;

  ASSERT_FALSE(WriteFileAttributes(file, kAttributeHidden | kAttributeSystem));
  EXPECT_EQ(SystemAttributes(file) & kWithoutArchive, (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | other));
  EXPECT_EQ(ReadFileAttributes(file).value(), SystemAttributes(file));
  ASSERT_FALSE(WriteFileAttributes(file, kAttributeNormal));
  EXPECT_EQ(SystemAttributes(file) & kWithoutArchive & ~DWORD{FILE_ATTRIBUTE_NORMAL}, other);

  struct Row {
    std::uint32_t written;
    DWORD read_back;
  };
  const Row rows[] = {
      {kAttributeSystem, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM},
      {kAttributeHidden | kAttributeSystem, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
      {kAttributeNormal, FILE_ATTRIBUTE_DIRECTORY},
  };
  for (const Row& row : rows) {
    ASSERT_FALSE(WriteFolderAttributes(dir, row.written)) << row.written;
    EXPECT_EQ(SystemAttributes(dir), row.read_back) << row.written;
    EXPECT_EQ(ReadFolderAttributes(dir).value(), row.read_back) << row.written;
  }
}
#endif

}  // namespace
}  // namespace platform
