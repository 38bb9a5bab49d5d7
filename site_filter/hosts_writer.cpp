#include "site_filter/hosts_writer.h"

#include <cerrno>
#include <memory>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/write_lock.h"
#include "site_filter/hosts_block.h"
#include "site_filter/written_block.h"

namespace site_filter {
namespace {

WriteResult FileFailure(const std::string& path, const platform::FileOutcome& outcome) {
  WriteResult result;
  result.error = WriteError::kFileFailed;
  result.path = path;
  result.step = outcome.failed_step;
  result.error_number = outcome.error.number;
  result.reason = outcome.error.reason;
  result.message = "Could not write " + path + " while " + std::string(StepName(outcome.failed_step)) + ": " +
                   outcome.error.reason + ".";
  return result;
}

WriteResult Refusal(const std::string& path, WriteError error, const std::string& message) {
  WriteResult result;
  result.error = error;
  result.path = path;
  result.reason = message;
  result.message = message;
  return result;
}

}  // namespace

platform::FileRules HostsFileRules(const TemporaryNameSource& names) {
  platform::FileRules rules;
  rules.follow_links = true;
  rules.refuse_read_only = true;
  rules.keep_owner = true;
  rules.new_file_mode = 0644;
  rules.rewrite_in_place_when_mounted = true;
  rules.sync_folder = false;
  rules.temporary_tag = "tarvik";
  rules.temporary_names = names;
  rules.watch_changes = true;
  return rules;
}

bool WriteResult::RightsMissing() const {
  if (error != WriteError::kFileFailed && error != WriteError::kNoElevation) return false;
  // Flags refuse root as well: asking for its rights would change nothing.
  if (step == FileStep::kCheckFlags) return false;
#ifdef _WIN32
  return error_number == ERROR_ACCESS_DENIED || error_number == ERROR_PRIVILEGE_NOT_HELD;
#else
  return error_number == EACCES || error_number == EPERM || error_number == EROFS;
#endif
}

namespace {

// Whether the pieces, one after the other, are `text`.
bool SameText(const std::vector<std::string_view>& pieces, std::string_view text) {
  if (platform::SizeOfPieces(pieces) != text.size()) return false;
  std::size_t at = 0;
  for (const std::string_view piece : pieces) {
    if (text.substr(at, piece.size()) != piece) return false;
    at += piece.size();
  }
  return true;
}

// Another program that keeps rewriting the file wins after this many rounds:
// the user is told instead of the file being overwritten.
constexpr int kRounds = 8;

EditResult Failure(WriteResult write) {
  EditResult result;
  result.write = std::move(write);
  return result;
}

// What an edit starts from: the file as read, or as this process last wrote
// it where nothing touched it since, its bytes unheld.
struct EditBase {
  std::shared_ptr<const platform::WholeFile> file;  // compared again before the replace
  std::shared_ptr<const std::string> text;          // the text the new block goes into
  BlockNames block;
  std::string_view line_end;
};

EditBase ReadBase(const std::string& path, const platform::FileRules& rules) {
  EditBase base;
  base.file = std::make_shared<const platform::WholeFile>(platform::ReadWholeFile(path, rules));
  // Shared with the names read from it, which the result hands on.
  base.text = std::shared_ptr<const std::string>(base.file, &base.file->content);
  if (!base.file->outcome.ok()) return base;
  base.block = ReadBlockNames(base.text);
  base.line_end = LineEndOf(*base.text, kHostsLineEnd);
  return base;
}

EditBase WrittenBase(WrittenBlock written) {
  EditBase base;
  base.file = std::move(written.file);
  base.text = std::move(written.outside);
  base.block.state = written.span.state;
  base.block.span = written.span;
  base.block.names = std::move(written.names);
  base.line_end = written.line_end;
  return base;
}

// Whether the pieces would write what the file holds already; unset where
// that takes the file's bytes, which are not held.
std::optional<bool> Unchanged(const platform::WholeFile& file, const SplicedPieces& spliced) {
  const std::size_t size = platform::SizeOfPieces(spliced.pieces);
  if (file.unheld_size) return size == *file.unheld_size ? std::nullopt : std::optional<bool>(false);
  if (file.missing) return size == 0;
  return SameText(spliced.pieces, file.content);
}

}  // namespace

EditResult ChangeHostsFile(const std::string& path, const BlockChange& change, const TemporaryNameSource& names) {
  // Resolved once for all the steps below; messages keep the path as given.
  const platform::WriteTarget target = platform::ResolveForWriting(path, HostsFileRules(names));
  const platform::FileRules& rules = target.rules;
  const platform::WriteLockOutcome locked = platform::LockForWriting(target.path, rules);
  if (!locked.outcome.ok()) return Failure(FileFailure(path, locked.outcome));
  const platform::FileOutcome tidied = platform::TidyAfterEndedWrites(target.path, rules, locked.lock.taken());
  if (!tidied.ok()) return Failure(FileFailure(path, tidied));
  std::optional<WrittenBlock> kept = TakeWrittenBlock(target.path, rules);
  platform::FileOutcome written;
  for (int round = 0; round < kRounds; ++round) {
    EditBase base = kept ? WrittenBase(std::move(*kept)) : ReadBase(target.path, rules);
    kept.reset();
    if (!base.file->outcome.ok()) return Failure(FileFailure(path, base.file->outcome));
    if (base.block.state == BlockState::kDamaged) {
      WriteResult damaged = Refusal(path, WriteError::kDamagedBlock, path + ": " + base.block.error);
      damaged.damage = base.block.damage;
      return Failure(std::move(damaged));
    }
    const BlockSpan span = base.block.span;
    EditApplied applied = change(std::move(base.block));
    if (!applied.ok()) {
      WriteResult refused = Refusal(path, WriteError::kRefusedItem, applied.refused.message);
      refused.item_error = applied.refused.error;
      return Failure(std::move(refused));
    }
    // Views into the text and into the names, which stay where they are
    // until the file is written.
    const SplicedPieces spliced = SpliceBlock(*base.text, span, applied.names, base.line_end);
    const std::optional<bool> unchanged = Unchanged(*base.file, spliced);
    // As long as the file as written: the edit is made again on the file as
    // read, which tells.
    if (!unchanged) continue;
    platform::WholeFile as_written;
    if (!*unchanged) {
      written = platform::ReplaceWholeFile(target.path, spliced.pieces, rules, base.file.get(), &as_written);
    }
    if (*unchanged || written.ok()) {
      EditResult result;
      result.names = applied.names;
      result.dropped = std::move(applied.dropped);
      if (as_written.unheld_size) {
        KeepWrittenBlock(BlockAsWritten(target.path, std::move(as_written), spliced, std::move(applied.names),
                                        base.line_end, kHostsLineEnd));
      }
      return result;
    }
    if (!platform::ChangedMeanwhile(written)) break;
  }
  return Failure(FileFailure(path, written));
}

EditResult EditHostsFile(const std::string& path, const HostsEdit& edit, const TemporaryNameSource& names) {
  return ChangeHostsFile(
      path, [&edit](BlockNames block) { return ApplyEdit(std::move(block), edit); }, names);
}

}  // namespace site_filter
