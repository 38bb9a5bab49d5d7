#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/system_error.h"

namespace platform {

// Whole small files, read or replaced at once, under rules that say how the
// caller's file is to be treated (see FileRules).

// The step of reading or replacing a file that went wrong.
enum class FileStep {
  kNone,
  kRead,
  kCheckRights,
  kCreateTemporary,
  kWriteTemporary,
  kSyncTemporary,
  kKeepOwnerAndMode,
  kReplace,
  kRewriteInPlace,
  kLock,
  kCheckFlags,
  kKeepAttributes,
  kCompareAgain,
  kTidy,
};

// Short English name of a step, for messages.
std::string_view StepName(FileStep step);

// What reading or replacing a file came to: the step that failed, if any, and
// what the system said about it.
struct FileOutcome {
  FileStep failed_step = FileStep::kNone;
  SystemError error;

  bool ok() const { return failed_step == FileStep::kNone; }
};

class ChangeWatch;

struct WholeFile {
  std::string content;
  bool missing = false;  // nothing at the path (content empty, outcome ok)
  FileOutcome outcome;
  // Set where the rules ask for it and the system can watch the file: what
  // the system saw happen to it since just before it was read.
  std::shared_ptr<const ChangeWatch> watch;
  // Set instead of `content` for a file known by its watch alone, as this
  // process wrote it (see ReplaceWholeFile): the number of its bytes. It
  // holds them still only where the watch saw nothing touch it.
  std::optional<std::size_t> unheld_size;
};

// Yields the file name (no folder) to try for the temporary file; every call
// a new one.
using TemporaryNameSource = std::function<std::string()>;

// How a caller's file differs from another's. Whatever the rules, a read
// never blocks on a pipe or device and refuses anything but a regular file,
// and a replacement goes through a temporary file beside the file with an
// unpredictable name (never a planted file or link), given the old mode,
// synced, then renamed over it; a temporary file is removed whenever the
// replacement fails.
struct FileRules {
  // A link where the file is expected is refused (ELOOP) unless followed:
  // then the file it leads to is read and replaced, and the link stays.
  bool follow_links = false;
  // Larger files are refused (EFBIG) when read; 0 reads any size.
  std::size_t largest = 0;
  // A file the caller may not write is refused, not renamed over: renaming
  // would bypass its mode.
  bool refuse_read_only = false;
  // The new file is given the old one's owner and group as well.
  bool keep_owner = false;
  // The mode of a file that did not exist; below 0, 0666 less the umask.
  int new_file_mode = -1;
  // Where the file cannot be renamed over (a mount point), it is rewritten in
  // place once the new content is complete, after room for it is reserved.
  bool rewrite_in_place_when_mounted = false;
  // The folder is synced after the rename, so that the new name survives a
  // crash too. A file rewritten at every start may skip the cost: either name
  // holds a whole content.
  bool sync_folder = true;
  // Marks the temporary file's name: ".<file name>.<tag>-<random hex>", and
  // the in-place rewrite's undo record, ".<file name>.<tag>.undo".
  std::string_view temporary_tag = "tmp";
  // The names to try for the temporary file; empty for random ones.
  TemporaryNameSource temporary_names;
  // A read file is watched for changes from just before its first byte is
  // read, where the system can (Linux, on a local file system), so that
  // comparing it again before it is replaced needs no second read when
  // nothing touched it.
  bool watch_changes = false;
};

// An unpredictable name beside `path`'s file name, marked with `tag`.
std::string RandomTemporaryName(std::string_view path, std::string_view tag);

WholeFile ReadWholeFile(const std::string& path, const FileRules& rules);

// The path and rules for the steps of one write of `path` (lock, tidy-up,
// reads, replace): where the rules follow links and the path resolves, the
// file it leads to, with links no longer followed, so that no step resolves
// it again; otherwise both unchanged.
struct WriteTarget {
  std::string path;
  FileRules rules;
};
WriteTarget ResolveForWriting(const std::string& path, const FileRules& rules);

// Replaces the file's content so that, at any moment, the file holds either
// its old content or all of the new one. The in-place rewrite first saves an
// undo record beside the file; TidyAfterEndedWrites puts back the old content
// a killed rewrite left half done.
// With `unchanged_since`, the file is read again just before it is replaced
// (unless its watch saw nothing touch it); when it no longer holds that,
// nothing is replaced and the outcome says so (ChangedMeanwhile): another
// program wrote it meanwhile.
FileOutcome ReplaceWholeFile(const std::string& path, std::string_view content, const FileRules& rules,
                             const WholeFile* unchanged_since = nullptr);
// The same for a content given as pieces, one after the other: a large file
// made mostly of runs of another one's text is written from where they are.
// With `written`, where the rules watch changes and the new file took the
// name by a rename, it is set to that file, watched from before the rename,
// its bytes unheld: the next write can start from what it wrote without
// reading it back while nothing touched it.
FileOutcome ReplaceWholeFile(const std::string& path, std::span<const std::string_view> pieces, const FileRules& rules,
                             const WholeFile* unchanged_since = nullptr, WholeFile* written = nullptr);

// Whether the file at `path` still holds what `since` held: told by its
// watch where it has one, otherwise read again, and false for unheld bytes
// whose watch saw the file touched.
bool StillUnchanged(const std::string& path, const WholeFile& since, const FileRules& rules);

// The pieces' length one after the other, and the pieces as one text.
std::size_t SizeOfPieces(std::span<const std::string_view> pieces);
std::string JoinPieces(std::span<const std::string_view> pieces);

bool ChangedMeanwhile(const FileOutcome& outcome);

// For a writer holding the file's WriteLock, taken at `lock_taken`: removes the
// temporary files of ended writes (by the rules' name pattern, owned by this
// user, unchanged since before the lock) and undoes an in-place rewrite that
// was killed half way, from its undo record.
FileOutcome TidyAfterEndedWrites(const std::string& path, const FileRules& rules,
                                 std::chrono::system_clock::time_point lock_taken);

// True when something other than a folder is at the path, a link included.
bool FileExistsNoFollow(const std::string& path);

// Deletes a file (read-only or not); a link is removed itself, never its target.
MaybeError RemoveFile(const std::string& path);

// The same for a file named in a held folder (see held_folder.h), reached
// through the folder's handle; a link there is never followed, whatever the
// rules say, and the temporary file is made in that folder.
class HeldFolder;
WholeFile ReadWholeFile(const HeldFolder& folder, std::string_view name, const FileRules& rules);
FileOutcome ReplaceWholeFile(const HeldFolder& folder, std::string_view name, std::string_view content,
                             const FileRules& rules);
bool FileExistsNoFollow(const HeldFolder& folder, std::string_view name);
MaybeError RemoveFile(const HeldFolder& folder, std::string_view name);

}  // namespace platform
