/*
 * Checks the fixed byte layouts written into a locked folder: the desktop.ini text for each lock
 * action, the lock file line, and the kept copy of a user's own desktop.ini with its attributes.
 * It also checks how a folder and a file name are joined.
 */
#include "folder_lock/lock_files.h"

#include <gtest/gtest.h>

namespace folder_lock {
namespace {

TEST(DesktopIniBytes, NamesTheClassOfEachLockAction) {
  struct Case {
    int action;
    std::string class_id;
  };
  const Case cases[] = {
      {1, "{645FF040-5081-101B-9F08-00AA002F954E}"},
      {2, "{21EC2020-3AEA-1069-A2DD-08002B30309D}"},
      {3, "{7007ACC7-3202-11D1-AAD2-00805FC1270E}"},
      {4, "{208D2C60-3AEA-1069-A2D7-08002B30309D}"},
      {5, "{20D04FE0-3AEA-1069-A2D8-08002B30309D}"},
      {6, "{2559a1f2-21d7-11d4-bdaf-00c04f60b9f0}"},
      {0, ""},
      {7, ""},
      {-1, ""},
      {1 << 30, ""},
  };
  // Actions 1 to 6 each get their own class id. Any other number, including negative and very
  // large ones, still yields the section and an empty CLSID line.
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopIniBytes(c.action), "[.ShellClassInfo]\r\nCLSID=" + c.class_id + "\r\n") << c.action;
  }
  // The length is 17 header bytes, two line ends, six bytes for CLSID= and 38 for the id, giving
  // 65.
  EXPECT_EQ(DesktopIniBytes(6).size(), 65u);
}

TEST(LockFileBytes, IsTheEncodedTextAndALineEnd) {
  EXPECT_EQ(LockFileBytes(""), "\r\n");
  EXPECT_EQ(LockFileBytes("\x96\x95"), "\x96\x95\r\n");
}

TEST(KeptDesktopIni, KeepsBytesAndAttributes) {
  // The explicit length keeps the NUL and the 0xFF byte, which the round trip must carry unchanged
  // after the "0x27" line.
  const KeptDesktopIni kept{std::string("[x]\r\nA=1\r\n\0\xFF", 12), 0x27};
  const std::string stored = KeptDesktopIniBytes(kept);
  EXPECT_EQ(stored.substr(0, 6), "0x27\r\n");
  const auto back = ParseKeptDesktopIni(stored);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bytes, kept.bytes);
  EXPECT_EQ(back->attributes, kept.attributes);
  EXPECT_EQ(ParseKeptDesktopIni("0x0\r\n")->bytes, "");
  // Each damaged text lacks a line end, ends the line with a bare LF, or has no hex digits after
  // the prefix.
  for (const std::string damaged : {"", "0x6", "0x6\n[x]", "six\r\n[x]", "0x\r\n"}) {
    EXPECT_FALSE(ParseKeptDesktopIni(damaged)) << damaged;
  }
}

TEST(PathInFolder, AddsOneSeparator) {
#ifdef _WIN32  // either slash ends a folder there
  EXPECT_EQ(PathInFolder("C:\\a\\b", "kclck.ini"), "C:\\a\\b\\kclck.ini");
  EXPECT_EQ(PathInFolder("C:\\a\\b\\", "kclck.ini"), "C:\\a\\b\\kclck.ini");
  EXPECT_EQ(PathInFolder("C:/a/b/", "kclck.ini"), "C:/a/b/kclck.ini");
  EXPECT_EQ(PathInFolder("D:", "kclck.ini"), "D:\\kclck.ini");
#else
  EXPECT_EQ(PathInFolder("/home/a/b", "kclck.ini"), "/home/a/b/kclck.ini");
  EXPECT_EQ(PathInFolder("/home/a/b/", "kclck.ini"), "/home/a/b/kclck.ini");
#endif
}

}  // namespace
}  // namespace folder_lock
