/*
 * Writes and reads the journal that a lock or unlock records before changing a folder, and
 * recognises temporary files left beside the lock's files. JournalBytes writes a heading line,
 * then one key=value line per field in the order of kKeys. ParseJournal accepts only that exact
 * layout, with every line ended by CR LF, and rejects anything else. IsLeftTemporary checks a
 * name's shape from both ends before comparing the file name it wraps.
 */
#include "folder_lock/lock_journal.h"

#include <vector>

#include "folder_lock/lock_files.h"
#include "platform/dos_attribute_record.h"

namespace folder_lock {
namespace {

constexpr std::string_view kHeading = "selmor journal 1";
constexpr std::string_view kLineEnd = "\r\n";
// The values arrays in JournalBytes and ParseJournal are indexed by position in this list, so the
// two stay in step only through it.
constexpr std::string_view kKeys[] = {"operation", "folder", "hide", "desktop", "kept"};

// The temporaries' names: "." + the file's name + ".tmp-" + 16 hex digits.
constexpr std::string_view kTemporaryTag = ".tmp-";
constexpr std::size_t kTemporaryDigits = 16;

std::vector<std::string_view> Lines(std::string_view stored) {
  std::vector<std::string_view> lines;
  while (!stored.empty()) {
    const auto end = stored.find(kLineEnd);
    // The empty result fails ParseJournal's line count, so a journal cut mid-line is rejected.
    if (end == std::string_view::npos) return {};  // every line is ended
    lines.push_back(stored.substr(0, end));
    stored.remove_prefix(end + kLineEnd.size());
  }
  return lines;
}

std::optional<bool> Flag(std::string_view value) {
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

bool IsHexDigits(std::string_view text) { return text.find_first_not_of("0123456789abcdef") == std::string_view::npos; }

}  // namespace

std::string JournalBytes(const LockJournal& journal) {
  const std::string values[] = {journal.locking ? "lock" : "unlock",
                                platform::FormatDosAttributes(journal.folder_attributes),
                                journal.hide_folder ? "1" : "0", journal.desktop_ini, journal.kept_copy ? "1" : "0"};
  std::string bytes(kHeading);
  bytes += kLineEnd;
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    bytes.append(kKeys[i]).append("=").append(values[i]).append(kLineEnd);
  }
  return bytes;
}

std::optional<LockJournal> ParseJournal(std::string_view stored) {
  const auto lines = Lines(stored);
  // This needs exactly six lines: the heading, then the five keys, with none missing or extra.
  if (lines.size() != std::size(kKeys) + 1 || lines[0] != kHeading) return std::nullopt;
  std::string_view values[std::size(kKeys)];
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    const std::string_view line = lines[i + 1];
    // Each line must start with its key followed by =, as in hide=1; only that first = is split
    // off, so a value may contain more.
    if (!line.starts_with(kKeys[i]) || line.substr(kKeys[i].size(), 1) != "=") return std::nullopt;
    values[i] = line.substr(kKeys[i].size() + 1);
  }
  LockJournal journal;
  if (values[0] != "lock" && values[0] != "unlock") return std::nullopt;
  journal.locking = values[0] == "lock";
  const auto attributes = platform::ParseDosAttributes(values[1]);
  const auto hide = Flag(values[2]);
  const auto kept = Flag(values[4]);
  if (!attributes || !hide || !kept) return std::nullopt;
  journal.folder_attributes = *attributes;
  journal.hide_folder = *hide;
  journal.desktop_ini = std::string(values[3]);
  journal.kept_copy = *kept;
  return journal;
}

bool IsLeftTemporary(std::string_view name) {
  // A name needs the dot, the tag and 16 lowercase hex digits, so at least 22 characters;
  // .kclck.ini.tmp-0123456789abcdef passes.
  if (!name.starts_with('.') || name.size() < 1 + kTemporaryTag.size() + kTemporaryDigits) return false;
  const std::string_view digits = name.substr(name.size() - kTemporaryDigits);
  const std::string_view rest = name.substr(0, name.size() - kTemporaryDigits);
  if (!IsHexDigits(digits) || !rest.ends_with(kTemporaryTag)) return false;
  // This strips the leading dot and the tag; in the example above it leaves kclck.ini.
  const std::string_view file = rest.substr(1, rest.size() - 1 - kTemporaryTag.size());
  return file == kLockFileName || file == kKeptDesktopIniName || file == kJournalName || IsDesktopIniName(file);
}

}  // namespace folder_lock
