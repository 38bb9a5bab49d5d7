/*
 * Turns a UTF-8 path into an absolute UTF-16 path with the long-path prefix: paths already
 * prefixed, or device paths, pass unchanged, and others are resolved by the system and then
 * prefixed, shares as "\\?\UNC\".
 */
#include "platform/wide_paths.h"

#include <windows.h>

namespace platform {

namespace {

bool StartsWith(std::wstring_view text, std::wstring_view start) { return text.substr(0, start.size()) == start; }

// The full path, "." and ".." resolved: a prefixed path is taken literally.
Result<std::wstring> FullPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (size == 0) return LastSystemError();
    // A size below the buffer's is the length written; otherwise it is the room needed, so the
    // buffer grows to it and the call repeats.
    if (size < full.size()) {
      full.resize(size);
      return full;
    }
    full.assign(size, L'\0');
  }
}

}  // namespace

Result<std::wstring> WidePath(const std::string& utf8) {
  if (utf8.empty()) return ErrorFromNumber(ERROR_PATH_NOT_FOUND);
  auto wide = WideFromUtf8(utf8);
  if (!wide.ok()) return wide.error();
  std::wstring& path = wide.value();
  for (wchar_t& unit : path) {
    if (unit == L'/') unit = L'\\';
  }
  if (StartsWith(path, L"\\\\?\\") || StartsWith(path, L"\\\\.\\")) return path;
  auto full = FullPath(path);
  if (!full.ok()) return full.error();
  const std::wstring& absolute = full.value();
  // A share path "\\server\share" becomes "\\?\UNC\server\share", its two leading backslashes
  // dropped.
  if (StartsWith(absolute, L"\\\\")) return L"\\\\?\\UNC\\" + absolute.substr(2);
  return L"\\\\?\\" + absolute;
}

}  // namespace platform
