#include "platform/system_paths.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

#ifdef _WIN32

std::string SystemDirectoryPath() {
  char buffer[255] = {};
  const UINT copied = GetSystemDirectoryA(buffer, sizeof buffer);
  // A failed call copies nothing; the path then starts at the bare separator.
  const std::string directory = copied < sizeof buffer ? std::string(buffer, copied) : std::string();
  return directory + "\\";
}

std::string HostsFilePath() { return SystemDirectoryPath() + "\\drivers\\etc\\Hosts"; }

#else

std::string SystemDirectoryPath() { return "/etc/"; }

std::string HostsFilePath() { return SystemDirectoryPath() + "hosts"; }

#endif

}  // namespace platform
