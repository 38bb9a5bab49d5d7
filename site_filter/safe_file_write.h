#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace site_filter {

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
};

struct FileOutcome {
  FileStep failed_step = FileStep::kNone;
  int error_number = 0;  // errno of the failing call
  std::string reason;    // the system's text for it

  bool ok() const { return failed_step == FileStep::kNone; }
};

struct FileContent {
  std::string content;
  bool missing = false;  // the file does not exist (content is empty)
  FileOutcome outcome;
};

FileContent ReadWholeFile(const std::string& path);

// Yields the file name (no folder) to try for the temporary file; every call
// a new one.
using TemporaryNameSource = std::function<std::string()>;

// An unpredictable name beside `path`'s file name.
std::string RandomTemporaryName(std::string_view path);

// Replaces the file's content with `content` so that, at any moment, the file
// holds either its old content or the new one: a temporary file in the same
// folder, synced, then renamed over it with the old owner and mode. Where the
// file cannot be renamed over (a mount point), it is rewritten in place once
// the new content is complete. A symbolic link at `path` is written through.
FileOutcome ReplaceFileContent(const std::string& path, std::string_view content,
                               const TemporaryNameSource& names = {});

// Short English name of a step, for messages.
std::string_view StepName(FileStep step);

}  // namespace site_filter
