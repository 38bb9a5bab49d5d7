/*
 * Packs the old and new contents of an in-place rewrite into one record, parses it back, and tells
 * whether a file could be what that rewrite left. The record is the magic text, both sizes in
 * decimal separated by a space, a newline, then the old bytes followed by the new. ReadUndoRecord
 * returns views into the caller's buffer, so that buffer must outlive the UndoRecord.
 * LeftByRewrite then checks each offset against both contents.
 */
#include "platform/undo_record.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kMagic = "ostrel-undo 1 ";

// Parses decimal digits starting at `at` and moves `at` past them; no digit, or a value too large
// for size_t, gives no value and leaves `at` where it was.
std::optional<std::size_t> NumberAt(std::string_view text, std::size_t& at) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  at = static_cast<std::size_t>(end - text.data());
  return value;
}

}  // namespace

std::string MakeUndoRecord(std::string_view old_content, std::string_view new_content) {
  std::string record(kMagic);
  record.append(std::to_string(old_content.size())).append(" ").append(std::to_string(new_content.size()));
  record.append("\n").append(old_content).append(new_content);
  return record;
}

std::optional<UndoRecord> ReadUndoRecord(std::string_view record) {
  if (!record.starts_with(kMagic)) return std::nullopt;
  std::size_t at = kMagic.size();
  const auto old_size = NumberAt(record, at);
  if (!old_size || at >= record.size() || record[at++] != ' ') return std::nullopt;
  const auto new_size = NumberAt(record, at);
  if (!new_size || at >= record.size() || record[at++] != '\n') return std::nullopt;
  // What follows the newline must be exactly both contents: sizes 3 and 5 need 8 more bytes, and a
  // shorter or longer tail is refused.
  if (record.size() - at != *old_size + *new_size) return std::nullopt;
  return UndoRecord{record.substr(at, *old_size), record.substr(at + *old_size, *new_size)};
}

bool LeftByRewrite(std::string_view file, const UndoRecord& record) {
  const std::string_view old_content = record.old_content;
  const std::string_view new_content = record.new_content;
  const std::size_t shorter = std::min(old_content.size(), new_content.size());
  const std::size_t longer = std::max(old_content.size(), new_content.size());
  // With old 10 bytes and new 4, only files of 4 to 10 bytes are possible; past the shorter
  // content, only the longer one can match a byte.
  if (file.size() < shorter || file.size() > longer) return false;
  for (std::size_t i = 0; i < file.size(); ++i) {
    const bool from_old = i < old_content.size() && file[i] == old_content[i];
    const bool from_new = i < new_content.size() && file[i] == new_content[i];
    if (!from_old && !from_new) return false;
  }
  return true;
}

}  // namespace platform
