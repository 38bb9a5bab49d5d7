#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value of the extended attribute user.DOSATTRIB in every form that file
// servers and compatibility layers store:
// - the text form: "0x" and hexadecimal digits, with or without a NUL after
//   them, as Wine, older Samba and selmor write it;
// - Samba's record: a text (the attributes as above in versions 1 to 3, empty
//   in versions 4 and 5), a NUL, then little-endian NDR: a 16-bit version, the
//   version again, and the version's structure with the attribute word and
//   times such as the creation time. Versions 1 to 5 exist.

// The attribute word, taken where the form keeps it (in a record, from its
// structure; one whose flags say it holds no attributes gives 0). No value for
// a damaged record or one of an unknown version.
std::optional<std::uint32_t> ParseDosAttributes(std::string_view stored);

// The stored value with its attribute word replaced and nothing else changed:
// same form, same version, the other fields (the creation time above all)
// byte for byte. In a record, the flag that says the word holds attributes is
// set, and a non-empty text is rewritten with the new word. An empty value
// gives the text form. No value when the stored one is unreadable.
std::optional<std::string> ReplaceDosAttributes(std::string_view stored, std::uint32_t attributes);

// The text form, without NUL: "0x" and lower-case hexadecimal digits.
std::string FormatDosAttributes(std::uint32_t attributes);

}  // namespace platform
