#include "platform/system_error.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

SystemError ErrorFromNumber(int number) {
#ifdef _WIN32
  return {number, std::system_category().message(number)};
#else
  return {number, std::generic_category().message(number)};
#endif
}

SystemError LastSystemError() {
#ifdef _WIN32
  return ErrorFromNumber(static_cast<int>(GetLastError()));
#else
  return ErrorFromNumber(errno);
#endif
}

bool IsNotFound(const SystemError& error) {
#ifdef _WIN32
  return error.number == ERROR_FILE_NOT_FOUND || error.number == ERROR_PATH_NOT_FOUND;
#else
  return error.number == ENOENT;
#endif
}

}  // namespace platform
