// What the hosts writer does differently on Windows: where the file is, the
// line end, its attributes, the rights and Read-only messages and the DNS
// client's cache.
// Wine's name lookup ignores the prefix's hosts file, so the content is checked,
// never a lookup.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/system_paths.h"
#include "site_filter/dns_client_cache.h"
#include "site_filter/rights_advice.h"
#include "site_filter/system_hosts_writer.h"
#include "site_filter/tarvik_texts.h"
#include "tests/support/temp_folder.h"

namespace site_filter {
namespace {

using ostrel_test::FileBytes;
using ostrel_test::PutFile;
using ostrel_test::TempFolder;

const std::string kForeign = "127.0.0.1       localhost\r\n";
const std::string kBlockAB =
    "# BEGIN Ostrel Tarvik\r\n127.0.0.1       a.com\r\n127.0.0.1       b.com\r\n# END Ostrel Tarvik\r\n";

DWORD AttributesOf(const std::string& path) { return GetFileAttributesA(path.c_str()); }

HostsEdit AddBoth() { return {{EditKind::kAdd, "a.com"}, {EditKind::kAdd, "b.com"}}; }

TEST(WindowsHostsPathTest, IsTheSystemFoldersDriversEtcHosts) {
  const std::string path = platform::HostsFilePath();
  char system[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryA(system, MAX_PATH), 0u);
  EXPECT_EQ(path, std::string(system) + "\\drivers\\etc\\hosts");
}

TEST(WindowsHostsWriterTest, WritesCrLfLinesAndFlushesAfterEachSuccess) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  int flushes = 0;
  const auto flush = [&flushes] { ++flushes; };
  ASSERT_TRUE(EditSystemHostsFile(AddBoth(), hosts, flush).ok());
  EXPECT_EQ(FileBytes(hosts), kForeign + kBlockAB);
  EXPECT_EQ(flushes, 1);
  ASSERT_TRUE(EditSystemHostsFile({{EditKind::kAdd, "fa\xc3\x9f.de"}}, hosts, flush).ok());
  EXPECT_EQ(FileBytes(hosts), kForeign +
                                  "# BEGIN Ostrel Tarvik\r\n127.0.0.1       a.com\r\n127.0.0.1       b.com\r\n"
                                  "127.0.0.1       xn--fa-hia.de\r\n# END Ostrel Tarvik\r\n");
  EXPECT_EQ(flushes, 2);
}

TEST(WindowsHostsWriterTest, KeepsHiddenAndSystemAttributes) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  ASSERT_TRUE(SetFileAttributesA(hosts.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  ASSERT_TRUE(EditSystemHostsFile(AddBoth(), hosts, {}).ok());
  EXPECT_EQ(FileBytes(hosts), kForeign + kBlockAB);
  // Wine adds the Archive bit to a file it sets attributes on.
  EXPECT_EQ(AttributesOf(hosts) & ~FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

// Without the rights to write beside the hosts file: the write is refused,
// nothing is flushed, and the user is told to start tarvik as administrator.
// The tests may run as root, whom no file mode refuses; a folder in the lock
// file's place is refused with the same error to anyone.
TEST(WindowsHostsWriterTest, WithoutRightsSaysToStartAsAdministrator) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  const std::string lock_file = folder.Child(".hosts.tarvik.lock");
  ASSERT_TRUE(CreateDirectoryA(lock_file.c_str(), nullptr));
  int flushes = 0;
  const WriteResult result = EditSystemHostsFile(AddBoth(), hosts, [&flushes] { ++flushes; }).write;
  EXPECT_EQ(result.error, WriteError::kNoElevation);
  EXPECT_EQ(result.error_number, static_cast<int>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(result.RightsMissing());
  EXPECT_NE(result.message.find("start it again as administrator"), std::string::npos) << result.message;
  EXPECT_NE(RightsAdvice(result).find("Jalankan sebagai administrator"), std::string::npos) << RightsAdvice(result);
  EXPECT_EQ(RightsAdvice(result).find("sudo"), std::string::npos);
  EXPECT_EQ(FileBytes(hosts), kForeign);
  EXPECT_EQ(flushes, 0);
}

// tarvik leaves the Read-only bit as it is, and no administrator is let
// past it: the message says the file is read-only and how to clear the bit.
TEST(WindowsHostsWriterTest, AReadOnlyFileIsToldSoWithHowToClearIt) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  ASSERT_TRUE(SetFileAttributesA(hosts.c_str(), FILE_ATTRIBUTE_READONLY));
  int flushes = 0;
  const WriteResult result = EditSystemHostsFile(AddBoth(), hosts, [&flushes] { ++flushes; }).write;
  SetFileAttributesA(hosts.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(result.error, WriteError::kFileFailed);
  EXPECT_EQ(result.step, FileStep::kCheckFlags);
  EXPECT_FALSE(result.RightsMissing());
  EXPECT_EQ(RightsAdvice(result), "");
  EXPECT_EQ(WriteFailedText(result).text,
            "Berkas hosts " + hosts +
                " bertanda Read-only (hanya-baca), sehingga Tarvik tidak mengubahnya, juga bila dijalankan sebagai "
                "administrator.\n\nHapus tanda itu, lalu coba lagi: klik kanan berkas itu, pilih Properties, lalu "
                "hapus centang \"Read-only\". Atau jalankan perintah ini di Command Prompt sebagai administrator:\n"
                "    attrib -r \"" +
                hosts + "\"");
  EXPECT_EQ(FileBytes(hosts), kForeign);
  EXPECT_EQ(flushes, 0);
}

TEST(WindowsHostsWriterTest, OtherFailuresGiveNoRightsAdvice) {
  TempFolder folder;
  const std::string hosts = folder.Child("gone") + "\\hosts";
  const WriteResult result = EditSystemHostsFile(AddBoth(), hosts, {}).write;
  EXPECT_EQ(result.error, WriteError::kFileFailed);
  EXPECT_FALSE(result.RightsMissing());
  EXPECT_EQ(RightsAdvice(result), "");
}

TEST(DnsClientCacheTest, FlushesThroughDnsapiOrSkipsWhereAbsent) {
  // Wine's dnsapi.dll has the entry point and answers that it flushed.
  EXPECT_EQ(FlushDnsClientCache(), DnsFlush::kFlushed);
  EXPECT_EQ(FlushDnsClientCache(L"ostrel-no-such-library.dll"), DnsFlush::kUnavailable);
  EXPECT_EQ(FlushDnsClientCache(L"kernel32.dll"), DnsFlush::kUnavailable);
}

DWORD WINAPI AddC(void* path) {
  return EditSystemHostsFile({{EditKind::kAdd, "c.com"}}, *static_cast<std::string*>(path), {}).ok() ? 0 : 1;
}

// A writer waits for the one holding the lock file beside the hosts file, then
// edits the file as that one left it: here emptied of the block, so a writer
// that did not wait would see its name wiped out.
TEST(WindowsHostsWriterTest, AWriterHoldingTheLockIsWaitedFor) {
  TempFolder folder;
  const std::string hosts = folder.Child("hosts");
  PutFile(hosts, kForeign);
  const std::string lock_file = folder.Child(".hosts.tarvik.lock");
  ASSERT_TRUE(EditSystemHostsFile(AddBoth(), hosts, {}).ok());
  EXPECT_NE(GetFileAttributesA(lock_file.c_str()), INVALID_FILE_ATTRIBUTES) << "no lock file beside the hosts file";
  const HANDLE held =
      CreateFileA(lock_file.c_str(), GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  OVERLAPPED whole{};
  ASSERT_TRUE(LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole));
  HANDLE waiter = CreateThread(nullptr, 0, AddC, const_cast<std::string*>(&hosts), 0, nullptr);
  ASSERT_NE(waiter, nullptr);
  PutFile(hosts, kForeign + "10.0.0.1 written-meanwhile\r\n");
  OVERLAPPED same{};
  UnlockFileEx(held, 0, MAXDWORD, MAXDWORD, &same);
  CloseHandle(held);
  ASSERT_EQ(WaitForSingleObject(waiter, 60000), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD code = 1;
  GetExitCodeThread(waiter, &code);
  CloseHandle(waiter);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(FileBytes(hosts), kForeign +
                                  "10.0.0.1 written-meanwhile\r\n# BEGIN Ostrel Tarvik\r\n127.0.0.1       c.com\r\n"
                                  "# END Ostrel Tarvik\r\n");
}

}  // namespace
}  // namespace site_filter
