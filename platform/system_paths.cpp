/*
 * Gives the folder of system files and the hosts file under it: the queried Windows system
 * directory with a trailing backslash, or a fixed "/etc/" elsewhere.
 */
#include "platform/system_paths.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/wide_paths.h"
#endif

namespace platform {

#ifdef _WIN32

std::string SystemDirectoryPath() {
  std::wstring buffer(MAX_PATH, L'\0');
  UINT copied = GetSystemDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
  // A result at or above the buffer size is the size needed, so the call is made once more with
  // that size and rechecked below.
  if (copied >= buffer.size()) {
    buffer.assign(copied, L'\0');
    copied = GetSystemDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
  }
  // Without the folder there is no path at all: a bare separator would name a
  // network server.
  if (copied == 0 || copied >= buffer.size()) return std::string();
  buffer.resize(copied);
  const auto utf8 = Utf8FromWide(buffer);
  // A failed UTF-8 conversion also yields "", the one failure value callers see.
  return utf8.ok() ? utf8.value() + "\\" : std::string();
}

std::string HostsFilePath() {
  const std::string system = SystemDirectoryPath();
  // The folder already ends in a backslash, so the relative part is joined directly.
  return system.empty() ? std::string() : system + "drivers\\etc\\hosts";
}

#else

std::string SystemDirectoryPath() { return "/etc/"; }

std::string HostsFilePath() { return SystemDirectoryPath() + "hosts"; }

#endif

}  // namespace platform
