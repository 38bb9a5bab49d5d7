// Windows: the system normalises and lowercases; the label rules and the
// encoding are ours. The system's IdnToAscii gives the transitional form
// ("fass.de", which browsers no longer look up) and, under Wine, refuses every
// international name once the strict rules are asked for.
#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/system_function.h"
#include "platform/utf16_text.h"
#include "site_filter/ascii_form.h"
#include "site_filter/punycode.h"

namespace site_filter {
namespace {

// Characters the mapping drops before anything else looks at the name.
bool IsIgnored(char32_t c) {
  return c == 0x00AD || c == 0x034F || (c >= 0x180B && c <= 0x180D) || c == 0x200B || c == 0x2060 ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// The joiners stay in a nontransitional name only after a virama.
bool IsJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

constexpr std::array<char32_t, 35> kViramas = {0x094D, 0x09CD, 0x0A4D, 0x0ACD, 0x0B4D, 0x0BCD, 0x0C4D, 0x0CCD, 0x0D3B,
                                               0x0D3C, 0x0D4D, 0x0DCA, 0x0E3A, 0x0EBA, 0x0F84, 0x1039, 0x103A, 0x1714,
                                               0x1715, 0x1734, 0x17D2, 0x1A60, 0x1B44, 0x1BAA, 0x1BAB, 0x1BF2, 0x1BF3,
                                               0x2D7F, 0xA806, 0xA82C, 0xA8C4, 0xA953, 0xA9C0, 0xAAF6, 0xABED};
bool IsVirama(char32_t c) { return std::find(kViramas.begin(), kViramas.end(), c) != kViramas.end(); }

std::u32string CodePoints(const std::wstring& text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size()) {
      points.push_back(0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00));
    } else {
      points.push_back(unit);
    }
  }
  return points;
}

std::wstring Units(const std::u32string& points) {
  std::wstring text;
  for (const char32_t c : points) {
    if (c >= 0x10000) {
      text.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
      text.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      text.push_back(static_cast<wchar_t>(c));
    }
  }
  return text;
}

// Loaded at the first international name, not at start, which checks none.
// Without it no name gets a form, so every name is refused rather than
// written unnormalised.
const platform::Result<decltype(&::NormalizeString)>& LoadedNormalize() {
  static const auto normalize =
      platform::SystemFunction<decltype(::NormalizeString)>(L"normaliz.dll", "NormalizeString");
  return normalize;
}

decltype(&::NormalizeString) NormalizeFunction() {
  const auto& normalize = LoadedNormalize();
  return normalize.ok() ? normalize.value() : nullptr;
}

std::optional<std::wstring> Normalized(NORM_FORM form, const std::wstring& text) {
  if (text.empty()) return text;
  const auto normalize = NormalizeFunction();
  if (normalize == nullptr) return std::nullopt;
  const int size = static_cast<int>(text.size());
  int room = normalize(form, text.data(), size, nullptr, 0);
  for (int attempt = 0; attempt < 4 && room > 0; ++attempt) {
    std::wstring out(static_cast<std::size_t>(room), L'\0');
    const int written = normalize(form, text.data(), size, out.data(), room);
    if (written > 0) {
      out.resize(static_cast<std::size_t>(written));
      return out;
    }
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return std::nullopt;
    room = -written;
  }
  return std::nullopt;
}

std::optional<std::wstring> Lowercase(const std::wstring& text) {
  if (text.empty()) return text;
  const int size = static_cast<int>(text.size());
  const int needed =
      LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.data(), size, nullptr, 0, nullptr, nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::wstring out(static_cast<std::size_t>(needed), L'\0');
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.data(), size, out.data(), needed, nullptr, nullptr,
                    0) <= 0)
    return std::nullopt;
  return out;
}

struct Types {
  WORD c1 = 0;
  WORD c3 = 0;
};

Types TypesOf(char32_t c) {
  Types types;
  if (c >= 0x10000) return types;
  const auto unit = static_cast<wchar_t>(c);
  GetStringTypeW(CT_CTYPE1, &unit, 1, &types.c1);
  GetStringTypeW(CT_CTYPE3, &unit, 1, &types.c3);
  return types;
}

bool IsPrivateOrNoncharacter(char32_t c) {
  return (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000 || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// No processing takes it: unassigned, private, a control or format character,
// a space the normalisation kept.
bool IsDisallowed(char32_t c) {
  if (c < 0x80 || IsJoiner(c)) return false;
  if (IsPrivateOrNoncharacter(c)) return true;
  if (c >= 0x10000) return false;
  const Types types = TypesOf(c);
  return (types.c1 & C1_DEFINED) == 0 || (types.c1 & (C1_CNTRL | C1_SPACE)) != 0;
}

// Precomposed letters carry the nonspacing flag too (their decomposition
// holds a mark), so a letter is never taken for one.
bool IsMark(char32_t c) {
  if (c < 0x80) return false;
  const Types types = TypesOf(c);
  return (types.c3 & (C3_NONSPACING | C3_VOWELMARK)) != 0 && (types.c1 & C1_ALPHA) == 0;
}

// A letter, digit or mark: what a nontransitional label may hold beyond ASCII.
// Symbols and emoji send the name to the transitional processing.
bool IsLetterLike(char32_t c) {
  if (c >= 0x1F000 && c <= 0x1FAFF) return false;
  if (c >= 0x10000) return true;
  const Types types = TypesOf(c);
  if (types.c3 & C3_SYMBOL) return false;
  return (types.c1 & (C1_ALPHA | C1_DIGIT)) != 0 ||
         (types.c3 & (C3_NONSPACING | C3_VOWELMARK | C3_ALPHA | C3_IDEOGRAPH | C3_KATAKANA | C3_HIRAGANA)) != 0;
}

// The name mapped as browsers map it: compatibility forms folded, lower case,
// ignored characters dropped, every full stop a dot.
std::optional<std::u32string> Mapped(std::string_view name) {
  const auto wide = platform::WideFromUtf8(name);
  if (!wide.ok()) return std::nullopt;
  std::u32string kept;
  for (const char32_t c : CodePoints(wide.value())) {
    if (IsIgnored(c)) continue;
    // The one character whose lower case is two.
    if (c == 0x0130) {
      kept += U"i\u0307";
      continue;
    }
    kept.push_back(c);
  }
  const auto compatible = Normalized(NormalizationKC, Units(kept));
  if (!compatible) return std::nullopt;
  const auto lower = Lowercase(*compatible);
  if (!lower) return std::nullopt;
  const auto composed = Normalized(NormalizationC, *lower);
  if (!composed) return std::nullopt;
  std::u32string mapped = CodePoints(*composed);
  std::replace(mapped.begin(), mapped.end(), U'\u3002', U'.');
  return mapped;
}

bool TakenNontransitionally(const std::u32string& mapped) {
  for (std::size_t i = 0; i < mapped.size(); ++i) {
    const char32_t c = mapped[i];
    if (c < 0x80 || IsLetterLike(c)) continue;
    if (IsJoiner(c) && i > 0 && IsVirama(mapped[i - 1])) continue;
    return false;
  }
  return true;
}

// What the transitional processing makes of the deviation characters.
std::u32string Transitional(const std::u32string& mapped) {
  std::u32string out;
  for (const char32_t c : mapped) {
    if (c == U'\u00DF')
      out += U"ss";
    else if (c == U'\u03C2')
      out.push_back(U'\u03C3');
    else if (!IsJoiner(c))
      out.push_back(c);
  }
  return out;
}

bool IsLdh(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

bool HyphensAllowed(const std::u32string& label) {
  if (label.empty()) return true;
  if (label.front() == '-' || label.back() == '-') return false;
  return !(label.size() >= 4 && label[2] == '-' && label[3] == '-');
}

// An "xn--" label must be the canonical encoding of a name beyond ASCII.
bool IsValidALabel(const std::u32string& label) {
  const std::string text(label.begin() + 4, label.end());
  const auto decoded = PunycodeDecode(text);
  if (!decoded || decoded->empty()) return false;
  if (std::all_of(decoded->begin(), decoded->end(), [](char32_t c) { return c < 0x80; })) return false;
  if (std::any_of(decoded->begin(), decoded->end(), IsDisallowed) || IsMark(decoded->front())) return false;
  if (PunycodeEncode(*decoded) != text) return false;
  // What the label stands for must already be in mapped form.
  return Mapped(platform::Narrow(Units(*decoded))) == decoded;
}

struct LabelForm {
  std::string text;
  bool strict = true;
};

std::optional<LabelForm> FormOfLabel(const std::u32string& label) {
  const bool ascii = std::all_of(label.begin(), label.end(), [](char32_t c) { return c < 0x80; });
  if (ascii) {
    const bool a_label = label.size() >= 4 && label.compare(0, 4, U"xn--") == 0;
    if (a_label ? !IsValidALabel(label) : !HyphensAllowed(label)) return std::nullopt;
    LabelForm form{std::string(label.begin(), label.end())};
    form.strict = std::all_of(label.begin(), label.end(), IsLdh);
    return form;
  }
  for (const char32_t c : label) {
    if ((c < 0x80 && !IsLdh(c)) || IsDisallowed(c)) return std::nullopt;
  }
  if (!HyphensAllowed(label) || IsMark(label.front())) return std::nullopt;
  const auto encoded = PunycodeEncode(label);
  if (!encoded || encoded->size() + 4 > 63) return std::nullopt;
  return LabelForm{"xn--" + *encoded};
}

}  // namespace

std::string ConverterMissing() {
  const auto& normalize = LoadedNormalize();
  return normalize.ok() ? std::string() : normalize.error().reason;
}

std::optional<std::string> CompatibilityForm(std::string_view utf8) {
  const auto wide = platform::WideFromUtf8(utf8);
  if (!wide.ok()) return std::nullopt;
  const auto compatible = Normalized(NormalizationKC, wide.value());
  if (!compatible) return std::nullopt;
  const auto narrow = platform::Utf8FromWide(*compatible);
  if (!narrow.ok()) return std::nullopt;
  return narrow.value();
}

std::optional<AsciiForm> AsciiFormOfName(std::string_view name) {
  auto mapped = Mapped(name);
  if (!mapped) return std::nullopt;
  if (!TakenNontransitionally(*mapped)) mapped = Transitional(*mapped);
  AsciiForm form{{}, true};
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = std::min(mapped->find(U'.', start), mapped->size());
    const auto label = FormOfLabel(mapped->substr(start, dot - start));
    if (!label) return std::nullopt;
    form.text += label->text;
    form.strict = form.strict && label->strict;
    if (dot == mapped->size()) break;
    form.text += '.';
    start = dot + 1;
  }
  return form;
}

}  // namespace site_filter

#endif
