#include "platform/system_error.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include "platform/wide_paths.h"
#endif

namespace platform {

#ifdef _WIN32

namespace {

// The system's own text for the code, in its language, without the full
// stop and line end it closes with.
std::string MessageOf(DWORD number) {
  wchar_t* text = nullptr;
  const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  DWORD size = FormatMessageW(flags, nullptr, number, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  while (size > 0 &&
         (text[size - 1] == L'\r' || text[size - 1] == L'\n' || text[size - 1] == L' ' || text[size - 1] == L'.')) {
    --size;  // the messages that quote it end their own sentence
  }
  const auto utf8 = Utf8FromWide(std::wstring_view(text ? text : L"", size));
  if (text) LocalFree(text);
  if (!utf8.ok() || utf8.value().empty()) return "system error " + std::to_string(number);
  return utf8.value();
}

}  // namespace

SystemError ErrorFromNumber(int number) { return {number, MessageOf(static_cast<DWORD>(number))}; }

SystemError LastSystemError() { return ErrorFromNumber(static_cast<int>(GetLastError())); }

SystemError NotFoundError() { return ErrorFromNumber(ERROR_FILE_NOT_FOUND); }

bool IsNotFound(const SystemError& error) {
  return error.number == ERROR_FILE_NOT_FOUND || error.number == ERROR_PATH_NOT_FOUND;
}

#else

SystemError ErrorFromNumber(int number) { return {number, std::generic_category().message(number)}; }

SystemError LastSystemError() { return ErrorFromNumber(errno); }

SystemError NotFoundError() { return ErrorFromNumber(ENOENT); }

bool IsNotFound(const SystemError& error) { return error.number == ENOENT; }

#endif

}  // namespace platform
