#include "site_filter/written_block.h"

#include <mutex>
#include <span>
#include <utility>

namespace site_filter {
namespace {

// One for the process: its windows write one hosts file, one at a time.
struct Kept {
  std::mutex mutex;
  std::optional<WrittenBlock> block;
};

Kept& KeptBlock() {
  static Kept kept;
  return kept;
}

}  // namespace

WrittenBlock BlockAsWritten(std::string path, platform::WholeFile written, const SplicedPieces& spliced,
                            HostNames names, std::string_view line_end, std::string_view no_block_line_end) {
  const std::span<const std::string_view> pieces(spliced.pieces);
  const auto before = pieces.first(spliced.block_begin);
  const auto after = pieces.subspan(spliced.block_end);
  auto outside = std::make_shared<std::string>(platform::JoinPieces(before));
  const std::size_t at = outside->size();
  outside->append(platform::JoinPieces(after));
  WrittenBlock block;
  block.path = std::move(path);
  block.file = std::make_shared<const platform::WholeFile>(std::move(written));
  // The block's lines end as the file's first line did before, and as its
  // first line does now where the block is that line; without a block the
  // file is the text outside alone.
  if (spliced.block_end > spliced.block_begin) {
    block.span = {BlockState::kFound, at, at};
    block.line_end = line_end;
  } else {
    block.line_end = LineEndOf(*outside, no_block_line_end);
  }
  block.outside = std::move(outside);
  block.names = std::move(names);
  return block;
}

void KeepWrittenBlock(WrittenBlock block) {
  Kept& kept = KeptBlock();
  const std::lock_guard<std::mutex> hold(kept.mutex);
  kept.block = std::move(block);
}

std::optional<WrittenBlock> TakeWrittenBlock(const std::string& path, const platform::FileRules& rules) {
  Kept& kept = KeptBlock();
  std::optional<WrittenBlock> block;
  {
    const std::lock_guard<std::mutex> hold(kept.mutex);
    block.swap(kept.block);
  }
  if (!block || block->path != path || !platform::StillUnchanged(path, *block->file, rules)) return std::nullopt;
  return block;
}

}  // namespace site_filter
