#include "site_filter/hosts_block.h"

#include <cstring>
#include <optional>
#include <utility>

namespace site_filter {
namespace {

struct Line {
  std::size_t start;      // offset of the first character
  std::size_t next;       // offset just past the line end (or the content's end)
  std::string_view text;  // without LF and without a CR before it
};

// Calls `visit` with every line in order.
template <typename Visit>
void ForEachLine(std::string_view content, Visit visit) {
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t lf = content.find('\n', start);
    const std::size_t stop = lf == std::string_view::npos ? content.size() : lf;
    std::string_view text = content.substr(start, stop - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    const std::size_t next = lf == std::string_view::npos ? content.size() : lf + 1;
    visit(Line{start, next, text});
    start = next;
  }
}

struct BlockPlace {
  BlockState state = BlockState::kNoBlock;
  Line begin{};  // the begin marker's line
  Line end{};    // the end marker's line
  BlockDamage damage = BlockDamage::kUnknown;
  std::string error;
};

BlockDamage DamageOf(std::size_t begins, std::size_t ends) {
  if (begins > 1 || ends > 1) return BlockDamage::kSeveralBlocks;
  if (ends == 0) return BlockDamage::kNoEnd;
  if (begins == 0) return BlockDamage::kNoBegin;
  return BlockDamage::kEndFirst;
}

std::string DamageReason(BlockDamage damage) {
  const std::string begin = "\"" + std::string(kBeginMarker) + "\"";
  const std::string end = "\"" + std::string(kEndMarker) + "\"";
  switch (damage) {
    case BlockDamage::kSeveralBlocks: return "it holds more than one block";
    case BlockDamage::kNoEnd: return "the line " + begin + " has no " + end + " after it";
    case BlockDamage::kNoBegin: return "the line " + end + " has no " + begin + " before it";
    case BlockDamage::kEndFirst: return "the line " + end + " stands before " + begin;
    case BlockDamage::kUnknown: break;
  }
  return "its begin and end lines do not pair";
}

constexpr BlockDamage kNamedDamages[] = {BlockDamage::kSeveralBlocks, BlockDamage::kNoEnd, BlockDamage::kNoBegin,
                                         BlockDamage::kEndFirst};

// The line starting at `start` when it is exactly `marker` (a CR before its
// LF aside), as a line of its own.
std::optional<Line> MarkerLineAt(std::string_view content, std::size_t start, std::string_view marker) {
  if (start != 0 && content[start - 1] != '\n') return std::nullopt;
  if (content.substr(start, marker.size()) != marker) return std::nullopt;
  std::size_t stop = start + marker.size();
  if (stop < content.size() && content[stop] == '\r') ++stop;
  if (stop < content.size() && content[stop] != '\n') return std::nullopt;
  const std::size_t next = stop < content.size() ? stop + 1 : content.size();
  return Line{start, next, content.substr(start, marker.size())};
}

struct MarkerLines {
  std::size_t count = 0;
  Line first{};

  void Found(const Line& line) {
    if (count++ == 0) first = line;
  }
};

BlockPlace LocateBlock(std::string_view content) {
  static_assert(kBeginMarker.front() == '#' && kEndMarker.front() == '#');
  // Looked for as text in one pass, not line by line: the file's lines are
  // mostly the block's, and a "#" is rare in them.
  MarkerLines begins;
  MarkerLines ends;
  for (std::size_t at = content.find('#'); at != std::string_view::npos; at = content.find('#', at + 1)) {
    if (const std::optional<Line> line = MarkerLineAt(content, at, kBeginMarker)) {
      begins.Found(*line);
    } else if (const std::optional<Line> line = MarkerLineAt(content, at, kEndMarker)) {
      ends.Found(*line);
    }
  }
  BlockPlace place;
  place.begin = begins.first;
  place.end = ends.first;
  if (begins.count == 0 && ends.count == 0) return place;
  if (begins.count == 1 && ends.count == 1 && place.begin.start < place.end.start) {
    place.state = BlockState::kFound;
    return place;
  }
  place.state = BlockState::kDamaged;
  place.damage = DamageOf(begins.count, ends.count);
  place.error = "The hosts file holds a damaged Ostrel Tarvik block: " + DamageReason(place.damage) +
                ". Mend or remove those lines by hand; the file was left unchanged.";
  return place;
}

std::size_t BlockSize(const HostNames& host_texts, std::string_view line_end) {
  if (host_texts.empty()) return 0;
  std::size_t size = kBeginMarker.size() + kEndMarker.size() + 2 * line_end.size();
  for (const std::string_view text : host_texts) size += kLinePrefix.size() + text.size() + line_end.size();
  return size;
}

void AppendBlock(std::string& out, const HostNames& host_texts, std::string_view line_end) {
  if (host_texts.empty()) return;
  out.append(kBeginMarker).append(line_end);
  const std::string between = std::string(line_end).append(kLinePrefix);
  host_texts.ForEachRun(between, [&](std::string_view run) { out.append(kLinePrefix).append(run).append(line_end); });
  out.append(kEndMarker).append(line_end);
}

bool EndsOpen(std::string_view content) { return !content.empty() && content.back() != '\n'; }

}  // namespace

std::string_view LineEndOf(std::string_view content, std::string_view fallback) {
  const std::size_t lf = content.find('\n');
  if (lf == std::string_view::npos) return fallback;
  return lf > 0 && content[lf - 1] == '\r' ? "\r\n" : "\n";
}

SpliceResult SpliceBlock(std::string_view old_content, const HostNames& host_texts, std::string_view line_end) {
  const BlockPlace place = LocateBlock(old_content);
  SpliceResult result;
  if (place.state == BlockState::kDamaged) {
    result.error = place.error;
    return result;
  }
  result.content.reserve(old_content.size() + line_end.size() + BlockSize(host_texts, line_end));
  if (place.state == BlockState::kFound) {
    result.content.append(old_content.substr(0, place.begin.start));
    AppendBlock(result.content, host_texts, line_end);
    result.content.append(old_content.substr(place.end.next));
  } else {
    result.content.append(old_content);
    if (!host_texts.empty() && EndsOpen(old_content)) result.content.append(line_end);
    AppendBlock(result.content, host_texts, line_end);
  }
  result.ok = true;
  return result;
}

BlockNames ReadBlockNames(std::shared_ptr<const std::string> content) {
  const std::string_view text = content ? std::string_view(*content) : std::string_view();
  const BlockPlace place = LocateBlock(text);
  BlockNames found;
  found.state = place.state;
  found.error = place.error;
  found.damage = place.damage;
  if (place.state != BlockState::kFound) return found;
  const std::string_view block = text.substr(place.begin.next, place.end.start - place.begin.next);
  std::vector<HostNames::Place> places;
  // No more names than lines as short as a bare address line.
  places.reserve(block.size() / (kLinePrefix.size() + 1) + 1);
  ForEachLine(block, [&](const Line& line) {
    // A compare of known length, which the compiler makes a few loads rather
    // than a call: it is made for each of up to 32 767 lines.
    if (line.text.size() >= kLinePrefix.size() &&
        std::memcmp(line.text.data(), kLinePrefix.data(), kLinePrefix.size()) == 0) {
      places.push_back({place.begin.next + line.start + kLinePrefix.size(), line.text.size() - kLinePrefix.size()});
    } else if (line.text.find_first_not_of(" \t\r") != std::string_view::npos) {
      found.foreign_lines.emplace_back(line.text);
    }
  });
  found.names = HostNames(std::move(content), std::move(places));
  return found;
}

BlockDamage DamageNamedIn(std::string_view error) {
  for (const BlockDamage damage : kNamedDamages) {
    if (error.find(DamageReason(damage)) != std::string_view::npos) return damage;
  }
  return BlockDamage::kUnknown;
}

BlockNames ReadBlockNames(std::string_view content) {
  return ReadBlockNames(std::make_shared<const std::string>(content));
}

}  // namespace site_filter
