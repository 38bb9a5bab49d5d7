// Linux: libidn2 does the whole conversion, libunistring the compatibility form.
// Both are loaded at the first international name, not at start: a start
// checks none, and loading them and binding their symbols came before the
// window's first paint.
#ifndef _WIN32

#include <idn2.h>
#include <uninorm.h>

#include <cstdlib>

#include "platform/system_function.h"
#include "site_filter/ascii_form.h"

namespace site_filter {
namespace {

// Function pointers bound on first use; `missing` holds the loader's reason, and the other fields
// mean something only while it is empty.
struct Converters {
  decltype(&idn2_to_ascii_8z) to_ascii = nullptr;
  decltype(&idn2_free) free_ascii = nullptr;
  decltype(&u8_normalize) normalize = nullptr;
  uninorm_t compatibility = nullptr;
  std::string missing;  // why they cannot be had; empty when they can
};

// Once one lookup has failed, later calls do nothing, so `missing` keeps the first failure's
// reason and the later slots stay null.
template <typename Function>
void Take(Converters& converters, Function*& slot, platform::LibraryName library, const char* name) {
  if (!converters.missing.empty()) return;
  const auto function = platform::SystemFunction<Function>(library, name);
  if (function.ok()) {
    slot = function.value();
  } else {
    converters.missing = function.error().reason;
  }
}

Converters Load() {
  Converters converters;
  Take(converters, converters.to_ascii, OSTREL_IDN2_SONAME, "idn2_to_ascii_8z");
  Take(converters, converters.free_ascii, OSTREL_IDN2_SONAME, "idn2_free");
  Take(converters, converters.normalize, OSTREL_UNISTRING_SONAME, "u8_normalize");
  // The normalisation form is looked up only once all three functions are bound.
  if (!converters.missing.empty()) return converters;
  // uninorm_nfkc is a data object rather than a function, so it is loaded as an object and cast to
  // the uninorm_t handle that u8_normalize takes.
  const auto form = platform::LoadSystemObject(OSTREL_UNISTRING_SONAME, "uninorm_nfkc");
  if (form.ok()) {
    converters.compatibility = static_cast<uninorm_t>(form.value());
  } else {
    converters.missing = form.error().reason;
  }
  return converters;
}

// A function-local static: loading runs once, on the first call, and every later call reuses that
// result, including a failed one.
const Converters& Loaded() {
  static const Converters converters = Load();
  return converters;
}

// libidn2 allocates the output; it is copied, then released with idn2_free. On any status other
// than IDN2_OK there is nothing to free.
std::optional<std::string> ToAscii(const Converters& converters, const std::string& name, int flags) {
  char* output = nullptr;
  if (converters.to_ascii(name.c_str(), &output, flags) != IDN2_OK) return std::nullopt;
  std::string converted(output);
  converters.free_ascii(output);
  return converted;
}

}  // namespace

std::string ConverterMissing() {
  const std::string& missing = Loaded().missing;
  // libidn2's package brings libunistring with it.
  return missing.empty() ? missing : missing + " (on Debian: sudo apt-get install libidn2-0)";
}

// Nontransitional processing is tried first, then transitional. Each mode converts twice, with and
// without the STD3 rules, and the first mode where both succeed wins; the form is strict when both
// results agree.
std::optional<AsciiForm> AsciiFormOfName(std::string_view name) {
  const Converters& converters = Loaded();
  if (!converters.missing.empty()) return std::nullopt;
  const std::string input(name);
  for (const int mode : {IDN2_NONTRANSITIONAL, IDN2_TRANSITIONAL}) {
    const auto plain = ToAscii(converters, input, IDN2_NFC_INPUT | mode);
    const auto strict = ToAscii(converters, input, IDN2_NFC_INPUT | mode | IDN2_USE_STD3_ASCII_RULES);
    if (plain && strict) return AsciiForm{*plain, *plain == *strict};
  }
  return std::nullopt;
}

// With a null result buffer, u8_normalize allocates the result with malloc and sets `length`,
// hence the std::free below; a null return means normalisation failed.
std::optional<std::string> CompatibilityForm(std::string_view utf8) {
  const Converters& converters = Loaded();
  if (!converters.missing.empty()) return std::nullopt;
  std::size_t length = 0;
  uint8_t* normalized = converters.normalize(converters.compatibility, reinterpret_cast<const uint8_t*>(utf8.data()),
                                             utf8.size(), nullptr, &length);
  if (normalized == nullptr) return std::nullopt;
  std::string form(reinterpret_cast<const char*>(normalized), length);
  std::free(normalized);
  return form;
}

}  // namespace site_filter

#endif
