#include "site_filter/hosts_writer.h"

#include <cerrno>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/write_lock.h"
#include "site_filter/hosts_block.h"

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

}  // namespace

EditResult ChangeHostsFile(const std::string& path, const BlockChange& change, const TemporaryNameSource& names) {
  // Resolved once for all the steps below; messages keep the path as given.
  const platform::WriteTarget target = platform::ResolveForWriting(path, HostsFileRules(names));
  const platform::FileRules& rules = target.rules;
  const platform::WriteLockOutcome locked = platform::LockForWriting(target.path, rules);
  if (!locked.outcome.ok()) return Failure(FileFailure(path, locked.outcome));
  const platform::FileOutcome tidied = platform::TidyAfterEndedWrites(target.path, rules, locked.lock.taken());
  if (!tidied.ok()) return Failure(FileFailure(path, tidied));
  platform::FileOutcome written;
  for (int round = 0; round < kRounds; ++round) {
    // Shared with the names read from it, which the result hands on.
    const auto old = std::make_shared<const platform::WholeFile>(platform::ReadWholeFile(target.path, rules));
    if (!old->outcome.ok()) return Failure(FileFailure(path, old->outcome));
    BlockNames block = ReadBlockNames(std::shared_ptr<const std::string>(old, &old->content));
    if (block.state == BlockState::kDamaged) {
      WriteResult damaged = Refusal(path, WriteError::kDamagedBlock, path + ": " + block.error);
      damaged.damage = block.damage;
      return Failure(std::move(damaged));
    }
    const BlockSpan span = block.span;
    EditApplied applied = change(std::move(block));
    if (!applied.ok()) {
      WriteResult refused = Refusal(path, WriteError::kRefusedItem, applied.refused.message);
      refused.item_error = applied.refused.error;
      return Failure(std::move(refused));
    }
    // Views into the old content and into the names, which stay where they
    // are until the file is written.
    const SplicedPieces spliced =
        SpliceBlock(old->content, span, applied.names, LineEndOf(old->content, kHostsLineEnd));
    const bool unchanged =
        old->missing ? platform::SizeOfPieces(spliced.pieces) == 0 : SameText(spliced.pieces, old->content);
    if (!unchanged) written = platform::ReplaceWholeFile(target.path, spliced.pieces, rules, old.get());
    if (unchanged || written.ok()) {
      EditResult result;
      result.names = std::move(applied.names);
      result.dropped = std::move(applied.dropped);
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
