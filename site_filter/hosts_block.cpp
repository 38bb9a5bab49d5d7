#include "site_filter/hosts_block.h"

namespace site_filter {
namespace {

struct Line {
  std::size_t start;      // offset of the first character
  std::size_t next;       // offset just past the line end (or the content's end)
  std::string_view text;  // without LF and without a CR before it
};

// Calls `visit` with every line in order until it returns false.
template <typename Visit>
void ForEachLine(std::string_view content, std::size_t from, Visit visit) {
  std::size_t start = from;
  while (start < content.size()) {
    const std::size_t lf = content.find('\n', start);
    const std::size_t stop = lf == std::string_view::npos ? content.size() : lf;
    std::string_view text = content.substr(start, stop - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    const std::size_t next = lf == std::string_view::npos ? content.size() : lf + 1;
    if (!visit(Line{start, next, text})) return;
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

BlockPlace LocateBlock(std::string_view content) {
  std::size_t begins = 0;
  std::size_t ends = 0;
  BlockPlace place;
  ForEachLine(content, 0, [&](const Line& line) {
    if (line.text == kBeginMarker && begins++ == 0) place.begin = line;
    if (line.text == kEndMarker && ends++ == 0) place.end = line;
    return true;
  });
  if (begins == 0 && ends == 0) return place;
  if (begins == 1 && ends == 1 && place.begin.start < place.end.start) {
    place.state = BlockState::kFound;
    return place;
  }
  place.state = BlockState::kDamaged;
  place.damage = DamageOf(begins, ends);
  place.error = "The hosts file holds a damaged Ostrel Tarvik block: " + DamageReason(place.damage) +
                ". Mend or remove those lines by hand; the file was left unchanged.";
  return place;
}

std::size_t BlockSize(const std::vector<std::string>& host_texts, std::string_view line_end) {
  if (host_texts.empty()) return 0;
  std::size_t size = kBeginMarker.size() + kEndMarker.size() + 2 * line_end.size();
  for (const std::string& text : host_texts) size += kLinePrefix.size() + text.size() + line_end.size();
  return size;
}

void AppendBlock(std::string& out, const std::vector<std::string>& host_texts, std::string_view line_end) {
  if (host_texts.empty()) return;
  out.append(kBeginMarker).append(line_end);
  for (const std::string& text : host_texts) {
    out.append(kLinePrefix).append(text).append(line_end);
  }
  out.append(kEndMarker).append(line_end);
}

bool EndsOpen(std::string_view content) { return !content.empty() && content.back() != '\n'; }

}  // namespace

std::string_view LineEndOf(std::string_view content, std::string_view fallback) {
  const std::size_t lf = content.find('\n');
  if (lf == std::string_view::npos) return fallback;
  return lf > 0 && content[lf - 1] == '\r' ? "\r\n" : "\n";
}

SpliceResult SpliceBlock(std::string_view old_content, const std::vector<std::string>& host_texts,
                         std::string_view line_end) {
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

BlockNames ReadBlockNames(std::string_view content) {
  const BlockPlace place = LocateBlock(content);
  BlockNames found;
  found.state = place.state;
  found.error = place.error;
  found.damage = place.damage;
  if (place.state != BlockState::kFound) return found;
  ForEachLine(content, place.begin.next, [&](const Line& line) {
    if (line.start >= place.end.start) return false;
    if (line.text.starts_with(kLinePrefix)) {
      found.names.emplace_back(line.text.substr(kLinePrefix.size()));
    } else if (line.text.find_first_not_of(" \t\r") != std::string_view::npos) {
      found.foreign_lines.emplace_back(line.text);
    }
    return true;
  });
  return found;
}

BlockDamage DamageNamedIn(std::string_view error) {
  for (const BlockDamage damage : kNamedDamages) {
    if (error.find(DamageReason(damage)) != std::string_view::npos) return damage;
  }
  return BlockDamage::kUnknown;
}

}  // namespace site_filter
