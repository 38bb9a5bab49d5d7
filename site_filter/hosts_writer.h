#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/whole_files.h"
#include "site_filter/hosts_edit.h"
#include "site_filter/item_rules.h"

namespace site_filter {

using platform::FileStep;
using platform::StepName;
using platform::TemporaryNameSource;

// The system's own line end, for a file that has no line end of its own yet;
// the block follows a file's own (LineEndOf).
#ifdef _WIN32
inline constexpr std::string_view kHostsLineEnd = "\r\n";
#else
inline constexpr std::string_view kHostsLineEnd = "\n";
#endif

enum class WriteError {
  kNone,
  kRefusedItem,   // an item no host name can be made of (see item_error)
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
  ItemError item_error = ItemError::kNone;     // with kRefusedItem
  BlockDamage damage = BlockDamage::kUnknown;  // with kDamagedBlock
  int helper_status = 0;                       // the helper's (or pkexec's) exit status; -1 when it did not start
  std::string reason;                          // the system's or the helper's text
  std::string missing;                         // with kNoElevation: the path of what would give the rights
  Elevation elevation = Elevation::kReady;     // with kNoElevation: which of them that is
  std::string message;                         // a whole sentence to show; empty on success

  bool ok() const { return error == WriteError::kNone; }
  // The user may lack the rights to change the file (as opposed to a fault).
  bool RightsMissing() const;
};

// How the hosts file is read and replaced: through a link to its target,
// keeping its owner, mode, extended attributes and flags, a read-only file
// refused, and rewritten in place where it is a mount point (as in a
// container, where it is bound over). The folder is not synced after the
// rename: a crash leaves the old file or the new one, and every start writes
// the list again.
// `names` yields the temporary file names to try; empty for random ones.
platform::FileRules HostsFileRules(const TemporaryNameSource& names = {});

// What an edit came to: the block's names as the file holds them afterwards
// (written, or found already so), or why the file was left as it was.
struct EditResult {
  WriteResult write;
  HostNames names;                   // in their hosts form, in order
  std::vector<std::string> dropped;  // lines of the block the fill could not take, as they stood

  bool ok() const { return write.ok(); }
};

// What a change makes of the block as the file holds it.
using BlockChange = std::function<EditApplied(BlockNames block)>;

// One read-modify-write of the program's block in the file at `path`, safe
// beside other writers: under the lock every writer of ours takes (after
// tidying up what a killed write left), the file is read, `change` applied to
// its block, and the result written. The file is compared again just before
// it is replaced; when another program changed it meanwhile, the change is
// applied again to what it wrote, never over it. Unchanged content is not
// rewritten.
EditResult ChangeHostsFile(const std::string& path, const BlockChange& change, const TemporaryNameSource& names = {});

// The user's edit, applied so.
EditResult EditHostsFile(const std::string& path, const HostsEdit& edit, const TemporaryNameSource& names = {});

}  // namespace site_filter
