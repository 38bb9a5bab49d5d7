// Linux: libidn2 does the whole conversion, libunistring the compatibility form.
#ifndef _WIN32

#include <idn2.h>
#include <uninorm.h>

#include <cstdlib>

#include "site_filter/ascii_form.h"

namespace site_filter {
namespace {

std::optional<std::string> ToAscii(const std::string& name, int flags) {
  char* output = nullptr;
  if (idn2_to_ascii_8z(name.c_str(), &output, flags) != IDN2_OK) return std::nullopt;
  std::string converted(output);
  idn2_free(output);
  return converted;
}

}  // namespace

std::optional<AsciiForm> AsciiFormOfName(std::string_view name) {
  const std::string input(name);
  for (const int mode : {IDN2_NONTRANSITIONAL, IDN2_TRANSITIONAL}) {
    const auto plain = ToAscii(input, IDN2_NFC_INPUT | mode);
    const auto strict = ToAscii(input, IDN2_NFC_INPUT | mode | IDN2_USE_STD3_ASCII_RULES);
    if (plain && strict) return AsciiForm{*plain, *plain == *strict};
  }
  return std::nullopt;
}

std::optional<std::string> CompatibilityForm(std::string_view utf8) {
  std::size_t length = 0;
  uint8_t* normalized =
      u8_normalize(UNINORM_NFKC, reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size(), nullptr, &length);
  if (normalized == nullptr) return std::nullopt;
  std::string form(reinterpret_cast<const char*>(normalized), length);
  std::free(normalized);
  return form;
}

}  // namespace site_filter

#endif
