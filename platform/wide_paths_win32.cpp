#include "platform/wide_paths.h"

#include <windows.h>

namespace platform {

Result<std::wstring> WideFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return std::wstring();
  const int size = static_cast<int>(utf8.size());
  const int wide_size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (wide_size <= 0) return LastSystemError();
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), wide_size);
  return wide;
}

Result<std::string> Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int out_size =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (out_size <= 0) return LastSystemError();
  std::string out(static_cast<std::size_t>(out_size), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, out.data(), out_size, nullptr, nullptr);
  return out;
}

namespace {

bool StartsWith(std::wstring_view text, std::wstring_view start) { return text.substr(0, start.size()) == start; }

// The full path, "." and ".." resolved: a prefixed path is taken literally.
Result<std::wstring> FullPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (size == 0) return LastSystemError();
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
  if (StartsWith(absolute, L"\\\\")) return L"\\\\?\\UNC\\" + absolute.substr(2);
  return L"\\\\?\\" + absolute;
}

}  // namespace platform
