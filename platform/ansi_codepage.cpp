#include "platform/ansi_codepage.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/utf16_text.h"
#else
#include <iconv.h>

#include <cerrno>
#endif

namespace platform {
namespace {

#ifdef _WIN32

// The system's own code page: the one its other programs read the files in.
const UINT kAnsiCodePage = GetACP();

std::optional<std::string> WideToAnsi(const std::wstring& wide) {
  // A character the code page lacks gives its default character, which is
  // then refused; no near look-alike is put in its place.
  bool used_default = false;
  auto ansi = CodePageFromWide(kAnsiCodePage, WC_NO_BEST_FIT_CHARS, wide, &used_default);
  if (used_default) return std::nullopt;
  return ansi;
}

// Windows reads a byte its code page leaves undefined (0x81 in Windows-1252)
// as the control character of the same number, and writes it back: such a
// byte, or such a character, is refused as on Linux. No byte of a Windows
// code page stands for one of these controls.
bool HasC1Control(const std::wstring& wide) {
  for (const wchar_t unit : wide) {
    if (unit >= 0x80 && unit <= 0x9F) return true;
  }
  return false;
}

#else

constexpr const char* kAnsiCodePage = "WINDOWS-1252";
constexpr const char* kUtf8 = "UTF-8";

// No transliteration and no skipping: an unmappable or malformed character
// ends the conversion with no value.
std::optional<std::string> Convert(const char* from, const char* to, std::string_view text) {
  iconv_t descriptor = iconv_open(to, from);
  if (descriptor == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  char chunk[256];
  char* in = const_cast<char*>(text.data());
  std::size_t in_left = text.size();
  bool failed = false;
  while (!failed) {
    char* out_at = chunk;
    std::size_t out_left = sizeof chunk;
    // A last call with no input flushes any pending shift state.
    const std::size_t result = in_left > 0 ? iconv(descriptor, &in, &in_left, &out_at, &out_left)
                                           : iconv(descriptor, nullptr, nullptr, &out_at, &out_left);
    out.append(chunk, static_cast<std::size_t>(out_at - chunk));
    if (result == static_cast<std::size_t>(-1)) {
      if (errno != E2BIG) failed = true;
      continue;
    }
    // iconv counts characters it replaced irreversibly; none are allowed.
    if (result > 0) failed = true;
    if (in_left == 0 && out_at == chunk) break;
  }
  iconv_close(descriptor);
  if (failed) return std::nullopt;
  return out;
}

#endif

}  // namespace

#ifdef _WIN32
std::optional<std::string> Utf8ToAnsi(std::string_view utf8) {
  const auto wide = WideFromUtf8(utf8);
  if (!wide.ok() || HasC1Control(wide.value())) return std::nullopt;
  return WideToAnsi(wide.value());
}

std::optional<std::string> AnsiToUtf8(std::string_view ansi) {
  const auto wide = WideFromCodePage(kAnsiCodePage, MB_ERR_INVALID_CHARS, ansi);
  if (!wide || HasC1Control(*wide)) return std::nullopt;
  auto utf8 = Utf8FromWide(*wide);
  if (!utf8.ok()) return std::nullopt;
  return std::move(utf8.value());
}

unsigned AnsiCodePage() { return kAnsiCodePage; }
#else
std::optional<std::string> Utf8ToAnsi(std::string_view utf8) { return Convert(kUtf8, kAnsiCodePage, utf8); }
std::optional<std::string> AnsiToUtf8(std::string_view ansi) { return Convert(kAnsiCodePage, kUtf8, ansi); }

unsigned AnsiCodePage() { return 1252; }
#endif

std::string AnsiCodePageName() {
  const unsigned page = AnsiCodePage();
  // Thai and the 125x pages are the ones named "Windows-" and their number.
  const bool windows_named = page == 874 || (page >= 1250 && page <= 1258);
  return (windows_named ? "Windows-" : "code page ") + std::to_string(page);
}

}  // namespace platform
