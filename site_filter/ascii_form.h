#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace site_filter {

// A name's ASCII form, and whether the strict host-name rules (letters,
// digits, hyphens) take it as it is. A conversion may drop a character those
// rules refuse rather than fail ("b\u00fcc#her" would become "b\u00fccher"),
// so a name whose form those rules would change is refused by the caller: it
// would block another name than the one typed.
struct AsciiForm {
  std::string text;  // without the strict rules: what the name stands for
  bool strict = false;
};

// Empty where this system converts international names; otherwise why it
// cannot (the library that converts them could not be loaded), naming what is
// missing. Loads that library at the first call.
std::string ConverterMissing();

// The form browsers look a name (UTF-8, no spaces) up by: the nontransitional
// one ("fa\u00df.de" gives "xn--fa-hia.de"), or the transitional one for a name
// only that processing takes. No value when neither does. Linux and Windows
// builds give the same answers; each uses what its system offers.
std::optional<AsciiForm> AsciiFormOfName(std::string_view name);

// The name's compatibility form (NFKC), in which a full-width or small form of
// a character is that character; no value for text that is not UTF-8.
std::optional<std::string> CompatibilityForm(std::string_view utf8);

}  // namespace site_filter
