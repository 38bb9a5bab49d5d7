/*
 * Converts a host-name label between code points and its Bootstring ASCII form. The encoder copies
 * the ASCII code points first. It then takes the remaining code points from smallest to largest
 * and writes each one's offset as a variable-length base-36 integer. The decoder reads those
 * integers back and inserts each code point at the position they give. Both sides share Adapt,
 * Threshold and the digit helpers, so their bias stays in step after every code point.
 */
#include "site_filter/punycode.h"

#include <cstdint>
#include <limits>

namespace site_filter {
namespace {

constexpr std::uint32_t kBase = 36;
constexpr std::uint32_t kTMin = 1;
constexpr std::uint32_t kTMax = 26;
constexpr std::uint32_t kSkew = 38;
constexpr std::uint32_t kDamp = 700;
constexpr std::uint32_t kInitialBias = 72;
constexpr std::uint32_t kInitialN = 0x80;
constexpr char kDelimiter = '-';
constexpr std::uint32_t kMaxInt = std::numeric_limits<std::uint32_t>::max();

// Recomputes the bias from the size of the last delta. For example, with delta 700, points 1 and
// first set, 700 / 700 = 1 and adding 1 / 1 gives 2; 2 is not above 455, so the result is 36 * 2 /
// 40 = 1.
std::uint32_t Adapt(std::uint32_t delta, std::uint32_t points, bool first) {
  delta = first ? delta / kDamp : delta / 2;
  delta += delta / points;
  std::uint32_t k = 0;
  while (delta > ((kBase - kTMin) * kTMax) / 2) {
    delta /= kBase - kTMin;
    k += kBase;
  }
  return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

char Digit(std::uint32_t d) { return static_cast<char>(d < 26 ? 'a' + d : '0' + (d - 26)); }

std::optional<std::uint32_t> DigitValue(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a');
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A');
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0' + 26);
  return std::nullopt;
}

// Clamps k - bias to the range 1 to 26. With bias 72, k 36 gives 1, k 80 gives 8 and k 108 gives
// 26.
std::uint32_t Threshold(std::uint32_t k, std::uint32_t bias) {
  if (k <= bias) return kTMin;
  if (k >= bias + kTMax) return kTMax;
  return k - bias;
}

}  // namespace

std::optional<std::string> PunycodeEncode(std::u32string_view label) {
  std::string out;
  for (const char32_t c : label) {
    if (c > 0x10FFFF) return std::nullopt;
    if (c < 0x80) out.push_back(static_cast<char>(c));
  }
  const auto basic = static_cast<std::uint32_t>(out.size());
  // A label with no ASCII code points gets no delimiter, which the decoder reads as an empty basic
  // part.
  if (basic > 0) out.push_back(kDelimiter);
  std::uint32_t n = kInitialN;
  std::uint32_t delta = 0;
  std::uint32_t bias = kInitialBias;
  std::uint32_t handled = basic;
  while (handled < label.size()) {
    std::uint32_t next = kMaxInt;
    for (const char32_t c : label) {
      if (c >= n && c < next) next = c;
    }
    // Guards the multiplication below so that delta cannot wrap past 32 bits.
    if (next - n > (kMaxInt - delta) / (handled + 1)) return std::nullopt;
    delta += (next - n) * (handled + 1);
    n = next;
    for (const char32_t c : label) {
      // Every code point below n is already placed, so each one moves the insertion count one step
      // further.
      if (c < n && ++delta == 0) return std::nullopt;
      if (c != n) continue;
      std::uint32_t q = delta;
      // Writes delta least-significant digit first; a digit below the threshold ends the number.
      for (std::uint32_t k = kBase;; k += kBase) {
        const std::uint32_t t = Threshold(k, bias);
        if (q < t) break;
        out.push_back(Digit(t + (q - t) % (kBase - t)));
        q = (q - t) / (kBase - t);
      }
      out.push_back(Digit(q));
      bias = Adapt(delta, handled + 1, handled == basic);
      delta = 0;
      ++handled;
    }
    ++delta;
    ++n;
  }
  return out;
}

std::optional<std::u32string> PunycodeDecode(std::string_view text) {
  std::u32string out;
  const std::size_t last = text.rfind(kDelimiter);
  // Everything before the last delimiter is the basic part; without a delimiter, the whole text is
  // digits.
  const std::size_t basic = last == std::string_view::npos ? 0 : last;
  for (std::size_t i = 0; i < basic; ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return std::nullopt;
    out.push_back(static_cast<char32_t>(text[i]));
  }
  std::uint32_t n = kInitialN;
  std::uint32_t i = 0;
  std::uint32_t bias = kInitialBias;
  for (std::size_t in = basic > 0 ? basic + 1 : 0; in < text.size();) {
    const std::uint32_t old_i = i;
    std::uint32_t w = 1;
    for (std::uint32_t k = kBase;; k += kBase) {
      if (in >= text.size()) return std::nullopt;
      const auto digit = DigitValue(text[in++]);
      if (!digit || *digit > (kMaxInt - i) / w) return std::nullopt;
      i += *digit * w;
      const std::uint32_t t = Threshold(k, bias);
      if (*digit < t) break;
      if (w > kMaxInt / (kBase - t)) return std::nullopt;
      w *= kBase - t;
    }
    // points counts the code points once this one is inserted, so i / points advances n and i %
    // points gives the insert position.
    const auto points = static_cast<std::uint32_t>(out.size() + 1);
    bias = Adapt(i - old_i, points, old_i == 0);
    if (i / points > kMaxInt - n) return std::nullopt;
    n += i / points;
    i %= points;
    if (n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF)) return std::nullopt;
    out.insert(out.begin() + i, static_cast<char32_t>(n));
    ++i;
  }
  return out;
}

}  // namespace site_filter
