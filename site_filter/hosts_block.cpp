#include "site_filter/hosts_block.h"

namespace site_filter {
namespace {

struct Line {
  std::size_t start;     // offset of the first character
  std::size_t next;      // offset just past the line end (or the content's end)
  std::string_view text;  // without LF and without a CR before it
};

std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t lf = content.find('\n', start);
    const std::size_t stop = lf == std::string_view::npos ? content.size() : lf;
    std::string_view text = content.substr(start, stop - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    const std::size_t next = lf == std::string_view::npos ? content.size() : lf + 1;
    lines.push_back({start, next, text});
    start = next;
  }
  return lines;
}

struct BlockPlace {
  BlockState state = BlockState::kNoBlock;
  std::size_t first_line = 0;  // index of the begin marker's line
  std::size_t last_line = 0;   // index of the end marker's line
  std::string error;
};

std::string DamageReason(std::size_t begins, std::size_t ends) {
  if (begins > 1 || ends > 1) return "it holds more than one block";
  if (ends == 0) return "the line \"" + std::string(kBeginMarker) + "\" has no \"" +
                        std::string(kEndMarker) + "\" after it";
  if (begins == 0) return "the line \"" + std::string(kEndMarker) + "\" has no \"" +
                          std::string(kBeginMarker) + "\" before it";
  return "the line \"" + std::string(kEndMarker) + "\" stands before \"" +
         std::string(kBeginMarker) + "\"";
}

BlockPlace LocateBlock(const std::vector<Line>& lines) {
  std::vector<std::size_t> begins;
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text == kBeginMarker) begins.push_back(i);
    if (lines[i].text == kEndMarker) ends.push_back(i);
  }
  BlockPlace place;
  if (begins.empty() && ends.empty()) return place;
  if (begins.size() == 1 && ends.size() == 1 && begins[0] < ends[0]) {
    place.state = BlockState::kFound;
    place.first_line = begins[0];
    place.last_line = ends[0];
    return place;
  }
  place.state = BlockState::kDamaged;
  place.error = "The hosts file holds a damaged Ostrel Tarvik block: " +
                DamageReason(begins.size(), ends.size()) +
                ". Mend or remove those lines by hand; the file was left unchanged.";
  return place;
}

std::string BuildBlock(const std::vector<std::string>& host_texts, std::string_view line_end) {
  if (host_texts.empty()) return {};
  std::string block;
  block.append(kBeginMarker).append(line_end);
  for (const std::string& text : host_texts) {
    block.append(kLinePrefix).append(text).append(line_end);
  }
  block.append(kEndMarker).append(line_end);
  return block;
}

bool EndsOpen(std::string_view content) { return !content.empty() && content.back() != '\n'; }

}  // namespace

SpliceResult SpliceBlock(std::string_view old_content,
                         const std::vector<std::string>& host_texts,
                         std::string_view line_end) {
  const std::vector<Line> lines = SplitLines(old_content);
  const BlockPlace place = LocateBlock(lines);
  SpliceResult result;
  if (place.state == BlockState::kDamaged) {
    result.error = place.error;
    return result;
  }
  const std::string block = BuildBlock(host_texts, line_end);
  if (place.state == BlockState::kFound) {
    result.content.append(old_content.substr(0, lines[place.first_line].start));
    result.content.append(block);
    result.content.append(old_content.substr(lines[place.last_line].next));
  } else {
    result.content.append(old_content);
    if (!block.empty() && EndsOpen(old_content)) result.content.append(line_end);
    result.content.append(block);
  }
  result.ok = true;
  return result;
}

BlockNames ReadBlockNames(std::string_view content) {
  const std::vector<Line> lines = SplitLines(content);
  const BlockPlace place = LocateBlock(lines);
  BlockNames found;
  found.state = place.state;
  found.error = place.error;
  if (place.state != BlockState::kFound) return found;
  for (std::size_t i = place.first_line + 1; i < place.last_line; ++i) {
    const std::string_view text = lines[i].text;
    if (text.starts_with(kLinePrefix)) found.names.emplace_back(text.substr(kLinePrefix.size()));
  }
  return found;
}

}  // namespace site_filter
