/*
 * Builds and recognises the names of the hidden files a write leaves beside its target, and holds
 * small helpers shared by the platform writers. A temporary file is named "." + base name + "." +
 * tag + "-" + hex digits; the undo record uses ".undo" in place of the dash and digits.
 * IsTemporaryName expects 16 hex digits, which is what the 8 random bytes of the POSIX writer
 * give. StepName and ChangedMeanwhile turn a FileOutcome into words or a yes/no.
 */
#include "platform/whole_files.h"

#include <array>

#include "platform/temporary_name.h"

namespace platform {
namespace {

// Either slash counts as a separator, so Windows paths work too; a path with neither is its own
// base name.
std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Two lowercase digits per byte, high nibble first: 0x3f gives "3f".
std::string HexOf(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0F];
  }
  return hex;
}

}  // namespace

std::string TemporaryName(std::string_view path, std::string_view tag, const unsigned char* bytes, std::size_t count) {
  // Appended in place: a literal + a temporary string draws a false -Wrestrict from GCC 12 at -O3.
  std::string name = ".";
  name.append(BaseName(path)).append(".").append(tag).append("-").append(HexOf(bytes, count));
  return name;
}

// Taken apart in place rather than against a name built for it: the tidy-up
// asks this of every entry of the file's folder at every write.
bool IsTemporaryName(std::string_view name, std::string_view path, std::string_view tag) {
  constexpr std::size_t kHexDigits = 16;
  const std::string_view base = BaseName(path);
  // "." base "." tag "-" digits
  if (name.size() != base.size() + tag.size() + 3 + kHexDigits || name.front() != '.') return false;
  name.remove_prefix(1);
  if (!name.starts_with(base) || name[base.size()] != '.') return false;
  name.remove_prefix(base.size() + 1);
  if (!name.starts_with(tag) || name[tag.size()] != '-') return false;
  name.remove_prefix(tag.size() + 1);
  // Only lowercase digits pass, as HexOf writes them; their count is already fixed by the length
  // test.
  return name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string UndoRecordName(std::string_view path, std::string_view tag) {
  std::string name = ".";
  // The name depends only on the path and tag, so every rewrite of that file under that tag uses
  // the same record name.
  name.append(BaseName(path)).append(".").append(tag).append(".undo");
  return name;
}

std::string_view StepName(FileStep step) {
  // Indexed by the enumerator's value, so the order must follow FileStep's declaration, 14 names
  // for 14 steps; a new step needs its name at the same position.
  static constexpr std::array<std::string_view, 14> kNames = {
      "no step",
      "reading the file",
      "checking the rights to write it",
      "creating a temporary file beside it",
      "writing the temporary file",
      "saving the temporary file to disk",
      "giving the new file the old owner and mode",
      "putting the new file in place",
      "rewriting the file in place",
      "waiting for the other writers of the file",
      "checking the file's flags",
      "giving the new file the old extended attributes and flags",
      "comparing the file again before replacing it",
      "tidying up after an earlier write that was stopped",
  };
  return kNames[static_cast<std::size_t>(step)];
}

bool StillUnchanged(const std::string& path, const WholeFile& since, const FileRules& rules) {
  // Any failure of the re-check counts as changed, an error opening or reading the file included,
  // not only a different content.
  return StillHolds(path, since, rules).ok();
}

bool ChangedMeanwhile(const FileOutcome& outcome) { return outcome.failed_step == FileStep::kCompareAgain; }

std::size_t SizeOfPieces(std::span<const std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  return size;
}

std::string JoinPieces(std::span<const std::string_view> pieces) {
  std::string joined;
  // Reserving the summed length lets the joined text grow without reallocating.
  joined.reserve(SizeOfPieces(pieces));
  for (const std::string_view piece : pieces) joined.append(piece);
  return joined;
}

}  // namespace platform
