/*
 * Wraps the Win32 code-page conversions in two calls: the first, with no buffer, asks for the
 * output length, and the second fills a string of exactly that length. The strict pair passes the
 * invalid-character flags and turns a refusal into the system's last error. The lenient pair
 * passes no flags and falls back to an empty string.
 */
#include "platform/utf16_text.h"

#include <windows.h>

namespace platform {

std::optional<std::wstring> WideFromCodePage(unsigned code_page, unsigned long flags, std::string_view text) {
  // Empty input is answered here because a zero length from the call below is read as a refusal.
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int wide_size = MultiByteToWideChar(code_page, flags, text.data(), size, nullptr, 0);
  if (wide_size <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  MultiByteToWideChar(code_page, flags, text.data(), size, wide.data(), wide_size);
  return wide;
}

std::optional<std::string> CodePageFromWide(unsigned code_page, unsigned long flags, std::wstring_view wide,
                                            bool* used_default) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  BOOL defaulted = FALSE;
  // The default-character flag is asked for only when the caller wants it, and only in the sizing
  // call, since both calls see the same text.
  BOOL* defaulted_out = used_default != nullptr ? &defaulted : nullptr;
  const int out_size = WideCharToMultiByte(code_page, flags, wide.data(), size, nullptr, 0, nullptr, defaulted_out);
  // Written before the failure check, so the caller's flag is set even when no string comes back.
  if (used_default != nullptr) *used_default = defaulted != FALSE;
  if (out_size <= 0) return std::nullopt;
  std::string out(static_cast<std::size_t>(out_size), '\0');
  WideCharToMultiByte(code_page, flags, wide.data(), size, out.data(), out_size, nullptr, nullptr);
  return out;
}

Result<std::wstring> WideFromUtf8(std::string_view utf8) {
  auto wide = WideFromCodePage(CP_UTF8, MB_ERR_INVALID_CHARS, utf8);
  if (!wide) return LastSystemError();
  return std::move(*wide);
}

Result<std::string> Utf8FromWide(std::wstring_view wide) {
  // WC_ERR_INVALID_CHARS makes a lone surrogate a failure instead of a replacement character.
  auto utf8 = CodePageFromWide(CP_UTF8, WC_ERR_INVALID_CHARS, wide);
  if (!utf8) return LastSystemError();
  return std::move(*utf8);
}

// What is not valid becomes U+FFFD, so the conversion fails only on text too long for it.
std::wstring Widen(std::string_view utf8) { return WideFromCodePage(CP_UTF8, 0, utf8).value_or(std::wstring()); }

std::string Narrow(std::wstring_view wide) { return CodePageFromWide(CP_UTF8, 0, wide).value_or(std::string()); }

}  // namespace platform
