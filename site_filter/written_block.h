// The hosts file as this process last wrote it, kept for the next edit: a
// full block is over a megabyte, and reading it back and finding its lines
// again cost more than writing it. Where the file's watch saw nothing touch
// it since, the next edit starts from this instead.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/whole_files.h"
#include "site_filter/hosts_block.h"

namespace site_filter {

struct WrittenBlock {
  std::string path;                                 // the file written, its links resolved
  std::shared_ptr<const platform::WholeFile> file;  // its bytes unheld, watched since before its rename
  std::shared_ptr<const std::string> outside;       // its text with the block cut out
  BlockSpan span;                                   // where the block stood in `outside`: start and next alike
  HostNames names;                                  // the block's names
  std::string_view line_end;                        // the file's, by its first line
};

// The file `written` as the pieces `spliced` made it, the block holding
// `names` with `line_end`; `no_block_line_end` is the line end of a file
// without a line end yet.
WrittenBlock BlockAsWritten(std::string path, platform::WholeFile written, const SplicedPieces& spliced,
                            HostNames names, std::string_view line_end, std::string_view no_block_line_end);

// Kept in place of the one kept before.
void KeepWrittenBlock(WrittenBlock block);

// The block kept for the file at `path`, taken out, where that file is still
// as it was written; none otherwise, and none is kept any more.
std::optional<WrittenBlock> TakeWrittenBlock(const std::string& path, const platform::FileRules& rules);

}  // namespace site_filter
