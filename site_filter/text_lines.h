// Finding a text's lines. A full block is 32 767 short lines read back at
// every write; a search for each line's end of its own (memchr) costs more
// per line than the bytes it looks at, so where the processor compares 16
// bytes at once (SSE2, every x86-64), the text is searched 64 bytes at a time
// and each line end taken from their mask.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define OSTREL_TEXT_LINES_SSE2 1
#endif

namespace site_filter {

// Calls visit(start, stop) with each line of `text` in order: the offset of
// its first character and that of the LF ending it, or the text's size for a
// last line without one.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t start = 0;
  std::size_t searched = 0;  // every LF before this offset has been visited
#ifdef OSTREL_TEXT_LINES_SSE2
  // 64 bytes a round: one mask of their line feeds, taken a bit at a time.
  const __m128i line_feeds = _mm_set1_epi8('\n');
  const auto mask16 = [&](std::size_t at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, line_feeds))));
  };
  for (; searched + 64 <= size; searched += 64) {
    std::uint64_t found =
        mask16(searched) | mask16(searched + 16) << 16 | mask16(searched + 32) << 32 | mask16(searched + 48) << 48;
    while (found != 0) {
      const std::size_t stop = searched + static_cast<std::size_t>(std::countr_zero(found));
      found &= found - 1;
      visit(start, stop);
      start = stop + 1;
    }
  }
#endif
  while (start < size) {
    const void* lf = std::memchr(data + searched, '\n', size - searched);
    const std::size_t stop = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
    visit(start, stop);
    start = stop + 1;
    searched = start;
  }
}

}  // namespace site_filter
