/*
 * Makes uniquely named scratch folders for tests and removes them with their contents, and writes
 * and reads whole files. Paths cross between UTF-8 strings and std::filesystem paths through
 * char8_t strings, so the bytes are taken as UTF-8 and not as the local code page.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

namespace ostrel_test {

namespace fs = std::filesystem;

namespace {

std::string RandomHex() {
  static std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // Each digit takes the low four bits of one random_device draw, so the twelve digits give 48
  // random bits per name.
  for (int i = 0; i < 12; ++i) hex += kDigits[device() & 0x0F];
  return hex;
}

#ifdef _WIN32
// Windows deletes no read-only file, and the tests leave some behind.
void ClearAttributes(const fs::path& folder) {
  std::error_code ignored;
  // The walk stops at the first error, so one unreadable entry leaves the rest with their
  // attributes unchanged.
  for (fs::recursive_directory_iterator it(folder, ignored), end; !ignored && it != end; it.increment(ignored)) {
    SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
}
#endif

}  // namespace

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

TempFolder::TempFolder(const std::string& parent) {
  const fs::path base = parent.empty() ? fs::temp_directory_path() : PathOf(parent);
  // An existing folder is never taken over: it may hold another test's files.
  for (int attempt = 0; attempt < 16; ++attempt) {
    const fs::path candidate = base / ("ostrel-test-" + RandomHex());
    std::error_code error;
    // create_directory returns false with no error when the name already exists, and the loop then
    // tries a fresh name, up to 16 in all.
    if (fs::create_directory(candidate, error)) {
      fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, error);
      path_ = Utf8Of(candidate.lexically_normal());
      return;
    }
    // A real error, such as a missing or unwritable parent, will not pass on a new name, so the
    // loop stops and the constructor throws.
    if (error) break;
  }
  throw std::runtime_error("cannot create a folder in " + Utf8Of(base));
}

TempFolder::~TempFolder() {
#ifdef _WIN32
  ClearAttributes(PathOf(path_));
#endif
  std::error_code ignored;
  // Errors are swallowed so that the destructor cannot throw while a test unwinds.
  fs::remove_all(PathOf(path_), ignored);
}

void PutFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // ASSERT_TRUE only returns from PutFile; the calling test goes on unless it checks
  // HasFatalFailure.
  ASSERT_TRUE(out.good()) << path;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace ostrel_test
