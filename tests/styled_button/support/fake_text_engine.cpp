/*
 * Lays out text at fixed glyph sizes. Lines strips "&" marks and wraps words greedily. Measure
 * sizes a box from the longest line and the line count, and Draw records the call and then paints
 * each non-space character as a block clipped to the rect. Both Measure and Draw wrap only when
 * kTextWordBreak is set.
 */
#include "fake_text_engine.h"

#include <algorithm>

namespace styled_button::testing {
namespace {

// "&x" shows x, "&&" shows "&".
std::string StripAccessMarks(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "&x" keeps x and "&&" keeps one "&" by skipping the mark and appending the next character. A
    // lone "&" at the end is dropped.
    if (text[i] == '&' && i + 1 < text.size())
      ++i;
    else if (text[i] == '&')
      continue;
    out += text[i];
  }
  return out;
}

// Splits on spaces only, and runs of spaces collapse, so "a  b" gives {"a", "b"} and wrapped lines
// rejoin words with single spaces.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

std::vector<std::string> FakeTextEngine::Lines(std::string_view text, int width) const {
  const std::string plain = StripAccessMarks(text);
  if (plain.empty()) return {};
  if (width < 0) return {plain};
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& w : Words(plain)) {
    const std::string candidate = line.empty() ? w : line + " " + w;
    // A word always goes onto an empty line, even one wider than width, so no empty line is
    // produced. With glyph 5 and width 20, "ab cd" makes a 5-character candidate of 25 pixels,
    // more than 20, so "ab" and "cd" land on separate lines.
    if (!line.empty() && static_cast<int>(candidate.size()) * glyphWidth_ > width) {
      lines.push_back(line);
      line = w;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

Rect FakeTextEngine::Measure(std::string_view text, const FontSpec&, const Rect& bounds, unsigned flags) {
  const auto lines = Lines(text, (flags & kTextWordBreak) ? bounds.Width() : -1);
  std::size_t longest = 0;
  for (const auto& l : lines) longest = std::max(longest, l.size());
  return {bounds.left, bounds.top, bounds.left + static_cast<int>(longest) * glyphWidth_,
          bounds.top + static_cast<int>(lines.size()) * lineHeight_};
}

void FakeTextEngine::Draw(RasterSurface& surface, std::string_view text, const FontSpec& font, const Rect& rect,
                          unsigned flags, Color color) {
  calls.push_back({std::string(text), rect, flags, color, font.faceName});
  const auto lines = Lines(text, (flags & kTextWordBreak) ? rect.Width() : -1);
  int y = rect.top;
  for (const std::string& line : lines) {
    int x = rect.left;
    // Integer division centers the line. A line wider than the rect gets a negative offset and
    // starts left of it, and Intersected then clips its blocks.
    if (flags & kTextCentre) x += (rect.Width() - static_cast<int>(line.size()) * glyphWidth_) / 2;
    for (char c : line) {
      // a glyph is a block one pixel narrower than its cell, two rows shorter at the top
      if (c != ' ') surface.FillRect(Rect{x, y + 2, x + glyphWidth_ - 1, y + lineHeight_}.Intersected(rect), color);
      x += glyphWidth_;
    }
    y += lineHeight_;
  }
}

bool FakeTextEngine::HasFace(std::string_view faceName) {
  return std::find(installedFaces.begin(), installedFaces.end(), faceName) != installedFaces.end();
}

}  // namespace styled_button::testing
