#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "site_filter/host_names.h"

namespace site_filter {

// The program's lines stand between these two lines; everything else in the
// hosts file belongs to the system or to other tools and is kept as it is.
inline constexpr std::string_view kBeginMarker = "# BEGIN Ostrel Tarvik";
inline constexpr std::string_view kEndMarker = "# END Ostrel Tarvik";
// Address and separator in front of every item: "127.0.0.1" and seven spaces.
inline constexpr std::string_view kLinePrefix = "127.0.0.1       ";

enum class BlockState { kNoBlock, kFound, kDamaged };

// Where a found block stands in the content it was read from: from the
// first character of its begin line to just past its end line's line end.
struct BlockSpan {
  BlockState state = BlockState::kNoBlock;
  std::size_t start = 0;
  std::size_t next = 0;
};

// The new file, as pieces to be written one after the other: `old_content`
// with the block replaced by one line per entry of `host_texts` (already in
// their hosts form), the block appended when there was none, and the block
// removed when `host_texts` is empty. Each piece is a view into
// `old_content`, into `host_texts` or into constant text: a full block is
// over a megabyte, nearly all of it runs of the old file's lines, which are
// written from where they are instead of being copied into one string.
// `span` is where ReadBlockNames found the block in `old_content`; a damaged
// block (a marker without its partner, or more than one block) gives no
// pieces (not ok).
struct SplicedPieces {
  bool ok = false;
  std::vector<std::string_view> pieces;
  // The block's own pieces, pieces[block_begin] up to before
  // pieces[block_end]; none where the names are empty.
  std::size_t block_begin = 0;
  std::size_t block_end = 0;
};
SplicedPieces SpliceBlock(std::string_view old_content, const BlockSpan& span, const HostNames& host_texts,
                          std::string_view line_end);

// The line end `content` uses, judged by its first line: CRLF or LF. A file
// without a line end yet (new or empty) takes `fallback`.
std::string_view LineEndOf(std::string_view content, std::string_view fallback);

// How a damaged block is damaged, so that a message can say what to mend.
enum class BlockDamage {
  kUnknown,        // not known (an answer that names none of these)
  kSeveralBlocks,  // more than one begin or end line
  kNoEnd,          // a begin line without an end line after it
  kNoBegin,        // an end line without a begin line before it
  kEndFirst,       // the end line stands before the begin line
};

struct BlockNames {
  BlockState state = BlockState::kNoBlock;
  BlockSpan span;   // where the block stands in the content
  HostNames names;  // the items of the block's lines, in order
  // Lines of another form inside the block (a hand-edited address, a comment):
  // not names the program wrote, so not taken back; blank lines are not kept.
  std::vector<std::string> foreign_lines;
  std::string error;  // set when damaged
  BlockDamage damage = BlockDamage::kUnknown;
};

// Reads the items back from the block: the text after the address and the
// seven spaces of each line. The names are views into the content, which
// they share rather than copy.
BlockNames ReadBlockNames(std::shared_ptr<const std::string> content);
BlockNames ReadBlockNames(std::string_view content);

// The damage a block's error text (ReadBlockNames' `error`, as the helper
// passes it on) names; kUnknown for any other text.
BlockDamage DamageNamedIn(std::string_view error);

}  // namespace site_filter
