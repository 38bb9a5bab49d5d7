#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/whole_files.h"

namespace site_filter {

using platform::FileStep;
using platform::StepName;
using platform::TemporaryNameSource;

// The system's own line end for the lines the program writes.
#ifdef _WIN32
inline constexpr std::string_view kHostsLineEnd = "\r\n";
#else
inline constexpr std::string_view kHostsLineEnd = "\n";
#endif

enum class WriteError {
  kNone,
  kRefusedItem,   // an item no host name can be made of
  kDamagedBlock,  // the file's block is damaged; nothing was written
  kFileFailed,    // reading or replacing the file failed at `step`
  kHelperFailed,  // the privileged helper answered with a failure
  kNoElevation,   // rights are missing and there is no way to gain them
};

// What a program lacking the rights to write would need to ask for them: pkexec,
// the privileged helper and its polkit policy (Linux; Windows asks at start).
enum class Elevation { kReady, kNoPkexec, kNoPolicy, kNoHelper };

struct WriteResult {
  WriteError error = WriteError::kNone;
  std::string path;
  FileStep step = FileStep::kNone;
  int error_number = 0;
  int helper_status = 0;                    // the helper's (or pkexec's) exit status; -1 when it did not start
  std::string reason;                       // the system's or the helper's text
  std::string missing;                      // with kNoElevation: the path of what would give the rights
  Elevation elevation = Elevation::kReady;  // with kNoElevation: which of them that is
  std::string message;                      // a whole sentence to show; empty on success

  bool ok() const { return error == WriteError::kNone; }
  // The user may lack the rights to change the file (as opposed to a fault).
  bool RightsMissing() const;
};

// The hosts form of every item, or the first refused item's error.
struct HostsTexts {
  std::vector<std::string> texts;
  WriteResult error;
};
HostsTexts HostsTextsOf(const std::vector<std::string>& items);

// How the hosts file is read and replaced: through a link to its target,
// keeping its owner and mode, a read-only file refused, and rewritten in place
// where it is a mount point (as in a container, where it is bound over). The
// folder is not synced after the rename: a crash leaves the old file or the
// new one, and every start writes the list again.
// `names` yields the temporary file names to try; empty for random ones.
platform::FileRules HostsFileRules(const TemporaryNameSource& names = {});

// Writes `items` as the program's block of the hosts file at `path`, keeping
// every other line. Unchanged content is not rewritten.
WriteResult WriteHostsFile(const std::string& path, const std::vector<std::string>& items,
                           const TemporaryNameSource& names = {});

}  // namespace site_filter
