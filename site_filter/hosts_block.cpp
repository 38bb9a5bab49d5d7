#include "site_filter/hosts_block.h"

#include <cstring>
#include <optional>
#include <utility>

#include "site_filter/text_lines.h"

namespace site_filter {
namespace {

struct Line {
  std::size_t start;      // offset of the first character
  std::size_t next;       // offset just past the line end (or the content's end)
  std::string_view text;  // without LF and without a CR before it
};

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

// The block's lines as pieces: the runs of names stay where they are.
void AppendBlock(std::vector<std::string_view>& out, const HostNames& host_texts, std::string_view line_end) {
  if (host_texts.empty()) return;
  // Room for the markers and a few runs before any is added, which also
  // keeps the compiler from taking a growth it cannot follow for an overflow.
  out.reserve(out.size() + 16);
  out.insert(out.end(), {kBeginMarker, line_end});
  const std::string between = std::string(line_end).append(kLinePrefix);
  host_texts.ForEachRun(between, [&](std::string_view run) { out.insert(out.end(), {kLinePrefix, run, line_end}); });
  out.insert(out.end(), {kEndMarker, line_end});
}

bool EndsOpen(std::string_view content) { return !content.empty() && content.back() != '\n'; }

}  // namespace

std::string_view LineEndOf(std::string_view content, std::string_view fallback) {
  const std::size_t lf = content.find('\n');
  if (lf == std::string_view::npos) return fallback;
  return lf > 0 && content[lf - 1] == '\r' ? "\r\n" : "\n";
}

SplicedPieces SpliceBlock(std::string_view old_content, const BlockSpan& span, const HostNames& host_texts,
                          std::string_view line_end) {
  SplicedPieces result;
  if (span.state == BlockState::kDamaged) return result;
  if (span.state == BlockState::kFound) {
    result.pieces.push_back(old_content.substr(0, span.start));
  } else {
    result.pieces.push_back(old_content);
    if (!host_texts.empty() && EndsOpen(old_content)) result.pieces.push_back(line_end);
  }
  result.block_begin = result.pieces.size();
  AppendBlock(result.pieces, host_texts, line_end);
  result.block_end = result.pieces.size();
  if (span.state == BlockState::kFound) result.pieces.push_back(old_content.substr(span.next));
  result.ok = true;
  return result;
}

BlockNames ReadBlockNames(std::shared_ptr<const std::string> content) {
  const std::string_view text = content ? std::string_view(*content) : std::string_view();
  const BlockPlace place = LocateBlock(text);
  BlockNames found;
  found.state = place.state;
  found.span = {place.state, place.begin.start, place.end.next};
  found.error = place.error;
  found.damage = place.damage;
  if (place.state != BlockState::kFound) return found;
  const std::size_t offset = place.begin.next;
  const std::string_view block = text.substr(offset, place.end.start - offset);
  std::vector<HostNames::Place> places;
  // No more names than lines as short as a bare address line.
  places.reserve(block.size() / (kLinePrefix.size() + 1) + 1);
  // Lines of another form are few: kept aside and looked at after the scan,
  // which then does no more for each line than it must.
  std::vector<HostNames::Place> others;
  ForEachLine(block, [&](std::size_t start, std::size_t stop) {
    const std::size_t end = stop > start && block[stop - 1] == '\r' ? stop - 1 : stop;
    // A compare of known length, which the compiler makes a few loads rather
    // than a call: it is made for each of up to 32 767 lines.
    if (end - start >= kLinePrefix.size() &&
        std::memcmp(block.data() + start, kLinePrefix.data(), kLinePrefix.size()) == 0) {
      places.push_back({offset + start + kLinePrefix.size(), end - start - kLinePrefix.size(), 1});
    } else {
      others.push_back({start, end - start, 0});
    }
  });
  for (const HostNames::Place& other : others) {
    const std::string_view line = block.substr(other.start, other.length);
    if (line.find_first_not_of(" \t\r") != std::string_view::npos) found.foreign_lines.emplace_back(line);
  }
  // Two name lines one after the other are joined by the first one's line
  // end and the second one's address, which is the joint wherever the gap
  // between the two names has the joint's length (an LF or a CRLF before the
  // address): so every place may follow the one before it, and the names
  // keep the offsets that show which do. The joint is the first name line's.
  std::string joint;
  if (!places.empty()) {
    const std::size_t first_end = places.front().start + places.front().length;
    joint = std::string(text.substr(first_end, 1) == "\r" ? "\r\n" : "\n").append(kLinePrefix);
  }
  found.names = HostNames(std::move(content), std::move(places), std::move(joint));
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
