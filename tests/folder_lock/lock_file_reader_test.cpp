/*
 * Checks how a lock file's bytes become the stored password field, and how that file is read from
 * a folder. ReadFirstField is driven by a table of byte strings. ReadStoredPassword runs against a
 * fresh temporary folder for each case through RealFileSystem. A refusal is expected as a result
 * whose error has a non-empty reason, not as an exception.
 */
#include "folder_lock/lock_file_reader.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "folder_lock/real_file_system.h"
#include "tests/support/temp_folder.h"

namespace folder_lock {
namespace {

using ostrel_test::PutFile;
using ostrel_test::TempFolder;

TEST(ReadFirstField, FollowsTheDelimitedFieldRules) {
  struct Case {
    std::string bytes, field;
  };
  // Leading spaces are skipped. An unquoted field stops at the first comma, CR or LF. A field that
  // opens with a quote runs to the next quote, or to the end if none follows, and keeps the commas
  // and line ends inside it. A quote later in a field is an ordinary byte. NUL bytes are kept,
  // which is why the last case gives its strings explicit lengths.
  const Case cases[] = {
      {"", ""},
      {"\x96\x95\r\n", "\x96\x95"},
      {"abc", "abc"},
      {"   abc\r\n", "abc"},
      {"\tabc", "\tabc"},  // only spaces are skipped
      {"ab,cd\r\n", "ab"},
      {"ab\rcd", "ab"},
      {"ab\ncd", "ab"},
      {"ab cd \r\n", "ab cd "},
      {"\"a,b\r\nc\"d\r\n", "a,b\r\nc"},
      {"  \"quoted\"", "quoted"},
      {"\"unclosed, to the end", "unclosed, to the end"},
      {"\"\"", ""},
      {"a\"b\"", "a\"b\""},
      {"\r\nabc", ""},
      {",abc", ""},
      {"    ", ""},
      {std::string("a\0b,c", 5), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadFirstField(c.bytes), c.field) << ::testing::PrintToString(c.bytes);
}

TEST(ReadStoredPassword, ReadsTheFirstFieldOfTheLockFile) {
  TempFolder folder;
  RealFileSystem files;
  PutFile(folder.Child("kclck.ini"), "\x96\x95,x\r\n");
  const auto stored = ReadStoredPassword(files, folder.path());
  ASSERT_TRUE(stored.ok()) << stored.error().reason;
  // The value is the field's bytes exactly as they are stored, without the comma or the rest of
  // the line.
  EXPECT_EQ(stored.value(), "\x96\x95");
}

TEST(ReadStoredPassword, RefusesWhatCannotOpenToAPassword) {
  struct Case {
    const char* name;
    void (*prepare)(const TempFolder&);
  };
  const Case cases[] = {
      {"missing", [](const TempFolder&) {}},
      {"empty", [](const TempFolder& f) { PutFile(f.Child("kclck.ini"), ""); }},
      {"empty field", [](const TempFolder& f) { PutFile(f.Child("kclck.ini"), "\r\n"); }},
      {"a folder",
       [](const TempFolder& f) {
         ASSERT_TRUE(std::filesystem::create_directory(ostrel_test::PathOf(f.Child("kclck.ini"))));
       }},
#ifndef _WIN32  // Wine makes no symbolic links.
      {"a link",
       [](const TempFolder& f) {
         PutFile(f.Child("elsewhere"), "\x96\x95\r\n");
         // The link points at a file with a valid field, so the refusal must come from the link
         // itself and not from its target.
         ASSERT_EQ(symlink(f.Child("elsewhere").c_str(), f.Child("kclck.ini").c_str()), 0);
       }},
#endif
  };
  for (const auto& c : cases) {
    TempFolder folder;
    c.prepare(folder);
    RealFileSystem files;
    const auto stored = ReadStoredPassword(files, folder.path());
    ASSERT_FALSE(stored.ok()) << c.name;
    EXPECT_FALSE(stored.error().reason.empty()) << c.name;
  }
}

}  // namespace
}  // namespace folder_lock
