/*
 * Converts between UTF-8 and UTF-16 with the system's conversion calls, each in two passes: one
 * measures, one fills.
 */
#include "forms/win32/wide_text.h"

#include <windows.h>

namespace forms {

std::wstring Widen(std::string_view utf8) {
  // Empty input returns early, because the system calls report a zero length as a failure.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // With no buffer the call only measures; the length is passed, so no terminator is counted.
  const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), wide);
  return text;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), bytes, nullptr, nullptr);
  return text;
}

}  // namespace forms
